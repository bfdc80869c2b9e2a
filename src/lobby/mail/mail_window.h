/*
 * Declares the mail button, the inbox list with its cells, and the window that switches between
 * inbox and support form. Button and list both register for the Mail topic when created and read
 * the session anew on a refresh. The window loads the list whenever the inbox tab is shown.
 */
#pragma once

#include "frame/kit/layout.h"
#include "protocol/envelope.h"
#include "session/lobby_topics.h"

namespace Vorn {

// Opens the mail window. Its badge counts the new mails, or else in grey the old ones.
class MailButton : public Component, public IRefreshable {
public:
    Handle<BadgeWidget> badge;

    void Setup();
    void OnRefresh() override { Setup(); }
    void OnClick();

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Mail, this); }
    // The first count waits for this frame, since registering alone draws nothing here.
    void OnFirstFrame() override { Setup(); }
};

class MailCellView : public CellView {
public:
    static constexpr float HEIGHT = 132;

    Handle<Label> titleTxt;
    Handle<Label> contentTxt;
    Handle<Image> icon;
    Handle<Object> newMark;

    void SetInfo(const Ref<UserMailInfo>& info);
    void OnView();

private:
    // The record drawn last: SetInfo compares against it, and OnView opens it.
    Ref<UserMailInfo> mailInfo;
};

class MailList : public Component, public IListSource, public IRefreshable {
public:
    Handle<RecyclingList> scroller;
    Handle<Object> emptyNote;
    Template cellViewTemplate;

    void Setup();
    void Load();
    void OnRefresh() override;

    int GetNumberOfCells() override { return static_cast<int>(mailList.size()); }
    // The same for all mails, which is why a row holds an excerpt and not the full text.
    float GetCellViewSize(int /*dataIndex*/) override { return MailCellView::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Mail, this); }

    // Holds no deleted mails, so a dataIndex counts into this copy and not into the session's
    // list.
    std::vector<Ref<UserMailInfo>> mailList;
};

// The inbox and the support form, a tab each.
class MailWindow : public Component {
public:
    // The window listens to this toggle alone: on shows the inbox, off the support form.
    Handle<Toggle> inboxButton;
    Handle<Toggle> contactButton;
    Handle<MailList> mailList;
    Handle<Object> contactForm;
    Handle<Screen> element;

private:
    void OnCreated() override;
    void ShowTab(bool inbox);
};

void BuildMailButton(Layout column);
// "MailWindow" and "MailDialog".
void BuildMailWindows(Layout ui);

}  // namespace Vorn
