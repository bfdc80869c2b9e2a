/*
 * Turns a mail record into its title, text and rewards, and claims it. SetInfo must come before
 * OnClaim, which reads the stored mail; the reply then shows the reward and closes the dialog.
 * MailTitle and MailContent need no dialog, so the mail list uses them too.
 */
#include "lobby/mail/mail_dialog.h"

#include <boost/algorithm/string/replace.hpp>

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "session/session_mgr.h"
#include "widgets/reward_widgets.h"

namespace Vorn {
namespace {

constexpr const char* CATEGORY = "Mail/";

// A term, or else a number or a player's name, which is no missing term and brings no markup.
std::string ArgumentText(const std::string& argument) {
    const std::string* text = World::Get<Localization>().Find(CATEGORY + argument);
    return text ? *text : EscapeRichText(Helpers::RemoveNewline(argument));
}

}  // namespace

std::string MailTitle(const UserMailInfo& mail) {
    return Helpers::GetStr(mail.Title, CATEGORY);
}

std::string MailContent(const UserMailInfo& mail) {
    std::string content = Helpers::GetStr(mail.Content, CATEGORY);
    for (const auto& [mark, argument] :
         {std::pair{MailDialog::ARG1, &mail.Arg1}, {MailDialog::ARG2, &mail.Arg2}, {MailDialog::ARG3, &mail.Arg3}}) {
        // An empty argument leaves its mark in the text. With Arg1 "30" and no term "Mail/30",
        // "Got [A1]" becomes "Got 30".
        if (!argument->empty()) boost::replace_all(content, mark, ArgumentText(*argument));
    }
    return content;
}

void MailDialog::SetInfo(Ref<UserMailInfo> info) {
    mailInfo = std::move(info);
    titleTxt->SetText(MailTitle(*mailInfo));
    contentTxt->SetText(MailContent(*mailInfo));

    const bool unchecked = mailInfo->Status == UserMailStatus::Unchecked;
    const bool claimable = unchecked && !mailInfo->Rewards.empty();
    // An unchecked mail offers its rewards to claim, a checked one notes that they were claimed,
    // and a mail without rewards shows neither.
    rewardTxt->GetObject().SetActive(!unchecked && !mailInfo->Rewards.empty());
    claimBtn->label->SetTerm(Term{claimable ? "LBL_MailClaim" : "System/CLIENT_OK"});
    // Goes before the early return, so that a reused dialog drops the last mail's rewards.
    rewardTransform->DestroyChildren();
    rewardTransform->SetActive(claimable);
    if (!claimable) return;
    for (const Ref<Resource>& reward : mailInfo->Rewards) RewardWidget::Build(*rewardTransform)->Setup(reward);
}

void MailDialog::OnClaim() {
    if (mailInfo->Status != UserMailStatus::Unchecked) return GuiMgr::HideElement("MailDialog");
    // Sent even when there are no rewards, so pressing OK checks a plain mail too.
    SessionMgr::Instance()->SendReq(this, MailCheckReq{mailInfo->Seq}, &MailDialog::RecvMailCheckRes);
}

void MailDialog::RecvMailCheckRes(const MailCheckRes& res) {
    // Comes before the dialog is hidden, as rewardTransform is part of it.
    GuiMgr::ShowReward(res.RewardInfo, rewardTransform);
    GuiMgr::HideElement("MailDialog");
}

}  // namespace Vorn
