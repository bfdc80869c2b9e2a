#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"

namespace Vorn {

std::string MailTitle(const UserMailInfo& mail);
// With the mail's arguments in place of MailDialog::ARG1, ARG2 and ARG3.
std::string MailContent(const UserMailInfo& mail);

// One mail, and the button that claims its rewards.
class MailDialog : public Component {
public:
    // Where a localised text takes its arguments.
    static constexpr const char* ARG1 = "[A1]";
    static constexpr const char* ARG2 = "[A2]";
    static constexpr const char* ARG3 = "[A3]";

    Handle<Label> titleTxt;
    Handle<Label> contentTxt;
    Handle<Label> rewardTxt;  // The rewards have been claimed.
    Handle<Button> claimBtn;
    Handle<Object> rewardTransform;

    void SetInfo(Ref<UserMailInfo> info);
    void OnClaim();

private:
    void RecvMailCheckRes(const MailCheckRes& res);

    Ref<UserMailInfo> mailInfo;
};

}  // namespace Vorn
