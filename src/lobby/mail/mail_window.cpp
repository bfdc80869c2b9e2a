/*
 * Runs the mail badge, the inbox list and the window's two tabs. MailList copies the session's
 * mails and serves them to the recycling list, whose cells draw a title, an excerpt and the unread
 * state. Viewing a cell opens MailDialog with its record. Changes on the Mail topic reach both the
 * badge and the list through OnRefresh.
 */
#include "lobby/mail/mail_window.h"

#include "engine/text/utf8.h"
#include "frame/gui_mgr.h"
#include "lobby/mail/mail_dialog.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {
namespace {

// As much of a mail as its row has room for.
std::string Excerpt(const std::string& content) {
    constexpr size_t LENGTH = 72;
    // Equal sizes mean that nothing was cut. A cut at "Win <col" leaves an opening bracket as the
    // last one, so the row reads "Win ...".
    std::string_view start = Utf8::Truncate(content, LENGTH);
    if (start.size() == content.size()) return content;
    // Half a tag would be drawn as text.
    if (const size_t tag = start.find_last_of("<>"); tag != start.npos && start[tag] == '<')
        start = start.substr(0, tag);
    return std::string{start} + "...";
}

}  // namespace

void MailButton::Setup() {
    const int uncheckedCount = SessionMgr::Instance()->GetUncheckedMailCount();
    const int checkedCount = SessionMgr::Instance()->GetCheckedMailCount();
    // With 3 new and 5 old mails the badge shows 3; with 0 and 5 it shows 5 in grey.
    badge->SetGrayscale(uncheckedCount == 0);
    ShowCount(*badge, uncheckedCount > 0 ? uncheckedCount : checkedCount);
}

void MailButton::OnClick() {
    GuiMgr::ShowElement("MailWindow", true);
}

void MailCellView::SetInfo(const Ref<UserMailInfo>& info) {
    // Stores the new record and compares it with the last, so a cell given the same one again
    // skips the redraw.
    if (std::exchange(mailInfo, info) == info) return;
    const bool unchecked = info->Status == UserMailStatus::Unchecked;
    titleTxt->SetText(MailTitle(*info));
    titleTxt->style.color = unchecked ? Theme::GOLD : Theme::MIST;
    contentTxt->SetText(Excerpt(MailContent(*info)));
    icon->SetSprite(unchecked && !info->Rewards.empty() ? "UI/icon/ico_gift" : "UI/icon/ico_mail");
    icon->grey = !unchecked;
    newMark->SetActive(unchecked);
}

void MailCellView::OnView() {
    GuiMgr::ShowElement<MailDialog>("MailDialog", true)->SetInfo(mailInfo);
}

void MailList::Load() {
    // A copy, so dropping the deleted mails leaves the session's list whole.
    mailList = SessionMgr::Instance()->MailInfoList;
    std::erase_if(mailList, [](const Ref<UserMailInfo>& mail) { return mail->Status == UserMailStatus::Deleted; });
    emptyNote->SetActive(mailList.empty());
}

void MailList::Setup() {
    Load();
    scroller->SetSource(this);
}

void MailList::OnRefresh() {
    Load();
    scroller->ReloadInPlace();
}

CellView& MailList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<MailCellView>(cellViewTemplate);
    cell.SetInfo(mailList[dataIndex]);
    return cell;
}

void MailWindow::OnCreated() {
    inboxButton->onChanged.Add(this, &MailWindow::ShowTab);
    element->showStarted.Add(this, [this] {
        contactButton->SetOn(false, false);
        inboxButton->SetOn(true, false);
        // Called outright, so the inbox loads even if its toggle was already on.
        ShowTab(true);
    });
}

void MailWindow::ShowTab(bool inbox) {
    mailList->GetObject().SetActive(inbox);
    contactForm->SetActive(!inbox);
    if (inbox) mailList->Setup();
}

}  // namespace Vorn
