/*
 * Stands in for the game's server, with pages, a web socket and a post handler. Serve picks the
 * way by the first line of the head; messages from the socket and from posts both go through
 * Answer, which records the request, builds a good reply and lets the script for that request
 * change it. The way back then follows the flags of the Exchange. Connections and tests work on
 * the same pages, requests and scripts, so these are used under the mutex.
 */
#include "tests/session/scripted_server.h"

#include <utility>

#include "codec/crypto.h"
#include "protocol/descriptions.h"
#include "protocol/wire.h"
#include "tests/engine/net/web_socket_peer.h"

namespace Vorn {
namespace {

using namespace WebSocketPeer;

// Unit N has the Seq N, the id 10 N and the group 100 N. The player owns the first six, and the towers 1 and 2.
Ref<UnitInfo> Unit(int number) {
    return UnitInfo{.Seq = number, .UnitId = 10 * number, .Group = 100 * number};
}

Ref<UserDeckInfo> Deck(const std::vector<int64_t>& seqs, int64_t tower) {
    UserDeckInfo deck{.TowerInfo = TowerInfo{.Seq = tower}};
    for (const int64_t seq : seqs) deck.UnitInfos.push_back(Unit(static_cast<int>(seq)));
    return deck;
}

BaseRes GoodReply(const IRequest& request) {
    BaseRes reply{.Common = Common{.Signature = "signed",
                                   .Code = Common::ResponseCode::Ok,
                                   .DataHash = Digest(ScriptedServer::Tables()),
                                   .Version = {"1.0.0"}},
                  .Result = Result{ResultCode::Success},
                  .Update = Update{}};
    // Finds the response type that shares the request's key, so each such request gets at least an
    // empty reply of the right type. It runs first because the lines below replace it for some
    // requests.
    AllRecords::ForEachIn<ResponseKeys>([&]<class T>(int key) {
        if (key == request.Key()) reply.Response = T{};
    });
    if (request.Is<WarmReq>()) reply.Response = WarmRes{.Iv = std::vector<uint8_t>(16, 1)};
    if (request.Is<LoginReq>()) reply.Response = LoginRes{AccountInfo{.Uid = 1, .Guid = "secret-guid"}};
    if (request.Is<GameDataReq>()) reply.Response = GameDataRes{ScriptedServer::Tables()};
    if (request.Is<UserInfoReq>()) {
        reply.Response = UserInfoRes{UserStorageInfo{}, Deck({1, 2, 3, 4, 5}, 1)};
        // Replaces the whole update. Units 1 to 6 are owned and only 1 to 5 are in the deck, which
        // leaves 6 for the tests to swap in.
        reply.Update = Update{.UserInfo = UserInfo{.Uid = 1}, .TowerInfo = {TowerInfo{.Seq = 1}, TowerInfo{.Seq = 2}}};
        for (int number = 1; number <= 6; ++number) reply.Update->UnitInfo.push_back(Unit(number));
    }
    // Sends back the deck that was asked for, as a server that accepts the change would.
    if (const auto change = request.As<DeckChangeReq>()) {
        reply.Response = DeckChangeRes{change->Storage};
        reply.Update->UserDeckInfo = Deck(change->UnitDeck, change->Tower);
    }
    return reply;
}

void WriteHttp(Peer peer, int status, const std::string& body, const std::string& headers = "") {
    // The extra headers are put in as they are, so each has to bring its own line break. The
    // length is in bytes.
    peer.Write(fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", status, headers,
                           body.size(), body));
}

}  // namespace

GameData ScriptedServer::Tables() {
    GameData tables{.ConstantsData = ConstantsData{.TosUrl = "https://terms.example", .MaxNameLength = 8},
                    .QuestData = {QuestData{.Id = 1, .Type = QuestType::Service}},
                    .StageData = {StageData{.Id = 1, .Order = 1}}};
    // One unit more than the player owns: unit 7, with the id 70, is known but not held.
    for (int number = 1; number <= 7; ++number)
        tables.UnitData.push_back(UnitData{.Id = 10 * number, .Group = 100 * number});
    return tables;
}

std::string ScriptedServer::Bytes(const BaseRes& reply) {
    return std::string(Codec::AsText(Encode(reply)));
}

void ScriptedServer::SetPage(const std::string& path, Page page) {
    const std::scoped_lock lock(mutex);
    pages[path] = std::move(page);
}

std::vector<BaseReq> ScriptedServer::TakeRequests() {
    const std::scoped_lock lock(mutex);
    // Hands the list over and leaves an empty one under a single lock, so no request is lost or
    // seen twice.
    return std::exchange(requests, {});
}

std::vector<std::string> ScriptedServer::TakeNames() {
    std::vector<std::string> names;
    for (const BaseReq& request : TakeRequests()) names.emplace_back(request.Request.Name());
    return names;
}

std::string ScriptedServer::LastHead() {
    const std::scoped_lock lock(mutex);
    return lastHead;
}

void ScriptedServer::Serve(Peer peer) {
    const std::string head = peer.ReadHead();
    {
        const std::scoped_lock lock(mutex);
        lastHead = head;
    }
    // The blank after the path is part of the match, so a longer path such as "/vorn2" is not
    // taken for this one.
    if (head.starts_with("GET /vorn ")) {
        AnswerHandshake(peer, head);
        ServeSocket(peer);
    } else if (head.starts_with("POST /handler ")) {
        ServePost(peer, head);
    } else if (const Page page = PageFor(head); page.status != 0) {
        WriteHttp(peer, page.status, page.body);
    }
}

ScriptedServer::Page ScriptedServer::PageFor(const std::string& head) {
    const std::scoped_lock lock(mutex);
    // Pages set by a test come before the address below, so a test can replace that as well.
    for (const auto& [path, page] : pages) {
        if (head.starts_with("GET " + path + " ")) return page;
    }
    // The address is wrapped in a blank and a line break, so the game has to trim it before use.
    return head.starts_with("GET /app/tesk/1.0.0 ") ? Page{200, " " + Url("ws", "/vorn") + "\r\n"} : Page{404, ""};
}

void ScriptedServer::ServeSocket(Peer peer) {
    for (std::optional<Frame> frame; (frame = ReadFrame(peer)) && frame->opcode != CLOSE;) {
        if (frame->opcode == PING) WriteFrame(peer, PONG, frame->payload);
        // A ping was answered just above and ends here, like any other frame that carries no
        // request.
        if (frame->opcode != BINARY) continue;
        const Exchange exchange = Answer(frame->payload);
        // Leaves without a CLOSE frame, so the game sees the connection break off.
        if (exchange.hangUp) return;
        for (const std::string& message : exchange.before) WriteFrame(peer, BINARY, message);
        // Holds the reply back until the game pings. Frames of other kinds that arrive meanwhile
        // are dropped.
        if (exchange.late) {
            while ((frame = ReadFrame(peer)) && frame->opcode != PING) continue;
            if (!frame) return;
            WriteFrame(peer, PONG, frame->payload);
        }
        // A silent exchange writes no reply, but the connection stays open for the next request.
        if (!exchange.silent) WriteFrame(peer, BINARY, Bytes(exchange.reply));
    }
    WriteFrame(peer, CLOSE);
}

void ScriptedServer::ServePost(Peer peer, const std::string& head) {
    constexpr std::string_view LENGTH = "Content-Length: ";
    // std::stoul stops at the first character that is no digit, so the rest of the head does no
    // harm.
    const Exchange exchange = Answer(peer.Read(std::stoul(head.substr(head.find(LENGTH) + LENGTH.size()))));
    if (!exchange.hangUp) WriteHttp(peer, exchange.httpStatus, Bytes(exchange.reply), exchange.httpHeaders);
}

ScriptedServer::Exchange ScriptedServer::Answer(const std::string& message) {
    const std::scoped_lock lock(mutex);
    // The reference into the list stays valid because the lock keeps others from adding to it or
    // taking it. The message has to decode, as the result is dereferenced unchecked.
    const BaseReq& request = requests.emplace_back(*Decode<BaseReq>(Codec::AsBytes(message)));
    Exchange exchange{GoodReply(request.Request)};
    // Looking up a request without a script adds an empty one, which counts as false just like one
    // set to nullptr. The script runs while the mutex is held.
    if (const Script& script = scripts[request.Request.Key()]) script(exchange);
    return exchange;
}

}  // namespace Vorn
