/*
 * Merges one delta from the server into the player's state and then tells the lobby what changed.
 * Each group of records goes through Changes, which replaces single records, merges lists by a key
 * and notes the topics touched. The topics are fired together at the very end, so a panel that
 * refreshes sees the whole delta and not half of it. Rows missing from a delta stay held, as
 * nothing here removes any.
 */
#include "session/neighbours.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// The topics that one delta has touched so far.
class Changes {
public:
    void Note(LobbyTopic topic, std::string_view logLine = "") {
        topics.push_back(topic);
        if (!logLine.empty()) Log::Info("{}", logLine);
    }

    template <class T>
    void Replace(Ref<T>& held, const Ref<T>& incoming, LobbyTopic topic, std::string_view logLine) {
        // A missing record means no change, not a removal.
        if (!incoming) return;
        held = incoming;
        Note(topic, logLine);
    }

    // The log line may have a place for the number of records.
    template <class T, class Key>
    bool Merge(List<Ref<T>>& held, const List<Ref<T>>& incoming, Key T::*key, LobbyTopic topic,
               std::string_view logLine) {
        // An empty list notes no topic. Null rows are skipped below, yet still count in the log
        // line.
        if (incoming.empty()) return false;
        for (const Ref<T>& row : incoming) {
            if (row) MergeRow(held, row, key);
        }
        // fmt ignores an argument that has no place, so lines without braces work too. An empty
        // line stays empty, and Note then logs nothing.
        Note(topic, fmt::format(fmt::runtime(logLine), incoming.size()));
        return true;
    }

    void Fire() const {
        // Outside the lobby the topics are dropped; the state has been merged all the same.
        if (LobbyTopics::IsLobbyActive()) LobbyTopics::FireTogether(topics);
    }

private:
    template <class T, class Key>
    static void MergeRow(List<Ref<T>>& held, const Ref<T>& row, Key T::*key) {
        // Held keys 3 and 5 with incoming 5 and 8 become 3, 5, 8: a match is overwritten in place,
        // a new key goes to the end. Held rows are dereferenced here, which is why Merge lets no
        // null in.
        auto found = std::ranges::find_if(held, [&](const Ref<T>& old) { return (*old).*key == (*row).*key; });
        // Units with Seq 0 are appended even if one is held already, so they do not overwrite each
        // other.
        if constexpr (std::same_as<T, UnitInfo>) {
            if (row->Seq == 0) found = held.end();
        }
        (found == held.end() ? held.emplace_back() : *found) = row;
    }

    std::vector<LobbyTopic> topics;
};

// The client claims these by itself.
void AchieveServiceQuests(const List<Ref<QuestInfo>>& quests) {
    for (const auto& quest : quests) {
        if (quest->Status != QuestInfo::QuestStatus::Completed) continue;
        const auto row = DataMgr::Instance()->GetQuestData(quest->QuestID);
        if (row->Type == QuestType::Service) World::Get<PlatformServices>().Achieve(*quest, *row);
    }
}

void MergeProgress(PlayerState& state, const Update& update, Changes& changes) {
    using enum LobbyTopic;
    changes.Merge(state.TreasureInfoList, update.TreasureInfo, &TreasureInfo::Seq, Treasure,
                  "Session treasure info updated : {}");
    // Looks at the delta and not at the held list, so a quest completed earlier is not claimed
    // again with each unrelated reply.
    AchieveServiceQuests(update.QuestInfo);
    changes.Merge(state.QuestInfoList, update.QuestInfo, &QuestInfo::Seq, Achievement,
                  "Session quest info updated : {}");
    changes.Merge(state.MissionInfoList, update.MissionInfo, &MissionInfo::Seq, Mission, "");
    changes.Merge(state.TowerInfoList, update.TowerInfo, &TowerInfo::Seq, Tower, "Session tower info updated : {}");
    changes.Merge(state.AdventureInfoList, update.AdventureInfo, &AdventureInfo::Seq, Adventure,
                  "Session adventure info updated : {}");
    changes.Merge(state.ChallengeInfoList, update.ChallengeInfo, &ChallengeInfo::Seq, Challenge,
                  "Challenge info updated");
}

void MergeShops(PlayerState& state, const Update& update, Changes& changes) {
    using enum LobbyTopic;
    changes.Replace(state.ShopBuyInfo, update.ShopBuyInfo, Shop, "Shop buy info updated");
    // Only the first entry of the list is held.
    changes.Replace(state.LegendaryTreasureInfo, update.LegendaryTreasures.ValueAt(0), Shop,
                    "Shop treasure info updated");
    changes.Merge(state.UnitPackInfoList, update.UnitPackTreasures, &ShopTreasureInfo::Seq, Shop,
                  "Unit pack info updated");
    changes.Merge(state.BoosterInfoList, update.BoosterInfo, &BoosterInfo::Id, Booster, "Booster info updated : {}");
    changes.Merge(state.CashBuyInfoList, update.CashBuyInfo, &CashBuyInfo::CashId, Cash, "Cash buy info updated : {}");
    changes.Replace(state.CrownInfo, update.CrownInfo, Crown, "Crown info updated");
    changes.Replace(state.RainbowInfo, update.RainbowInfo, Rainbow, "Rainbow info updated");
}

void MergeNotices(PlayerState& state, const Update& update, Changes& changes) {
    changes.Merge(state.MailInfoList, update.UserMailInfo, &UserMailInfo::Seq, LobbyTopic::Mail,
                  "Mail info updated : {}");
    // Display records are appended without a key, so repeats stay, and no topic is noted for them.
    for (const auto& display : update.DisplayInfo) {
        if (display) state.DisplayInfoList.push_back(display);
    }
    changes.Merge(state.GiftInfoList, update.GiftInfo, &GiftInfo::Id, LobbyTopic::Gift, "Gift info updated : {}");
}

}  // namespace

void SessionMgr::UpdateSession(const Update& update) {
    Changes changes;
    changes.Replace(sessionUserInfo, update.UserInfo, LobbyTopic::User, "User info updated");
    changes.Replace(SeasonInfo, update.SeasonDescInfo, LobbyTopic::Season, "Season info updated");
    if (changes.Merge(UnitInfoList, update.UnitInfo, &UnitInfo::Seq, LobbyTopic::Unit,
                      "Session unit info updated : {}")) {
        // Runs after the merge because it is given the state with the new units in it.
        deck.userSession.UpdateUnits(*this);
        changes.Note(LobbyTopic::UnitMenu);
    }
    MergeProgress(*this, update, changes);
    // Comes after the units and towers have been merged, so the state is up to date when the deck
    // is taken over.
    if (update.UserDeckInfo) {
        deck.TakeServerDeck(update.UserDeckInfo);
        changes.Note(LobbyTopic::Unit, "Session player deck info updated.");
    }
    MergeShops(*this, update, changes);
    MergeNotices(*this, update, changes);
    changes.Fire();
}

}  // namespace Vorn
