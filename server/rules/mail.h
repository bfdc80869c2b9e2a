#pragma once

#include "server/rules/wallet.h"

namespace Vorn::Server {

void SendMail(Player& player, UserMailInfo mail);
// The subject names the terms "Mail/<subject>_title" and "Mail/<subject>_text".
void SendMail(Player& player, const std::string& subject, Resources rewards, std::string argument = {});

MailCheckRes Answer(Player& player, const MailCheckReq& request);
MailCsRes Answer(Player& player, const MailCsReq& request);

}  // namespace Vorn::Server
