#pragma once

#include <optional>
#include <set>

#include "server/store/account.h"
#include "server/store/database.h"

namespace Vorn::Server {

// What an account can be found by. The values are stored.
enum class Identity { Guid = 1, Facebook, Google, AppleAuth, AppleGames };

// The accounts, and what they share: recorded games, standings, store transactions. What one player reads of another's
// passes over a row that cannot be read or that names no account, so that a spoiled row costs nobody but its owner;
// and an account or standing that could not be read back is never written.
class Store {
public:
    explicit Store(const std::filesystem::path& folder);

    Transaction Begin() { return Transaction(database); }

    int64_t NewUid();
    std::vector<int64_t> Uids();
    // Throws when the account cannot be read.
    Account Load(int64_t uid);
    // Another player's account: none when it is gone or cannot be read.
    std::optional<Account> LoadOther(int64_t uid);
    // A new account: throws rather than replace one whose number it has.
    void Add(const Account& account);
    // Throws when the account is not stored.
    void Save(const Account& account);

    // An identity that names no account, because its account is gone or its number is spoiled, belongs to nobody and
    // is bound anew. So with the invitations, recordings and standings: each is read only with its account.
    std::optional<int64_t> Owner(Identity kind, std::string_view id);
    void Bind(Identity kind, std::string_view id, int64_t uid);

    // Keeps an account's latest game of each kind.
    void Record(const BattleInfo& game);
    // The other accounts' games that are closest in trophies, within the range.
    List<Ref<BattleInfo>> Recordings(const UserInfo& seeker, bool blitz, int range);

    void SetStanding(int season, const UserDetailInfo& player);
    // Best first.
    List<Ref<UserDetailInfo>> Standings(int season);

    // False when the transaction has been reported before.
    bool AddTransaction(std::string_view id);
    void AddSupportMessage(int64_t uid, std::string_view text);
    void AddInvitation(int64_t uid, std::string_view friendId);
    // Those who invited the friend; each is given only once.
    std::vector<int64_t> TakeInviters(std::string_view friendId);

private:
    template <class Record>
    List<Ref<Record>> Readable(Rows rows, std::string_view kind);
    // Logs a row the first time that it is passed over.
    void PassOver(const std::string& row, std::string_view reason);

    Database database;
    std::set<std::string> passedOver;
};

}  // namespace Vorn::Server
