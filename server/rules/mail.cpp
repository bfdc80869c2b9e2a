/*
 * Files mails in the player's state, pays out their rewards and hands messages for support to the
 * store.
 */
#include "server/rules/mail.h"

#include "server/rules/text.h"

namespace Vorn::Server {

void SendMail(Player& player, UserMailInfo mail) {
    // Overwrites any number the caller set, since MailCheckReq finds the mail by it.
    mail.Seq = player.NextSeq();
    mail.IsPermanent = true;
    player.state.UserMailInfo.push_back(std::move(mail));
}

void SendMail(Player& player, const std::string& subject, Resources rewards, std::string argument) {
    SendMail(player, {.Content = subject + "_text",
                      .Rewards = std::move(rewards),
                      .Title = subject + "_title",
                      .Arg1 = std::move(argument)});
}

MailCheckRes Answer(Player& player, const MailCheckReq& request) {
    UserMailInfo& mail = Owned(player.state.UserMailInfo, request.Seq);
    Require(mail.Status == UserMailStatus::Unchecked, "ALREADY_CLAIMED");
    // A claimed mail stays in the list, and this status is what refuses a second claim.
    mail.Status = UserMailStatus::Checked;
    return {Grant(player, mail.Rewards)};
}

MailCsRes Answer(Player& player, const MailCsReq& request) {
    Require(HasLength(request.Content, player.Constants().MaxContactLength), "INVALID_TEXT");
    player.store.AddSupportMessage(player.Uid(), request.Content);
    return {};
}

}  // namespace Vorn::Server
