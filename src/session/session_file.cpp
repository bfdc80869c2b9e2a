/*
 * Turns a SessionData into one fixed byte layout and back. Writing emits a constant preamble, the
 * root's values, then the decks and their number arrays, tied together by object ids. Reading
 * demands the same preamble, gathers the objects by id and follows the references once the end
 * record is met. Both sides build the class descriptions with the same helpers, so a change there
 * alters what is written and what is accepted alike. Load turns a missing or undecodable file into
 * a default record.
 */
#include "session/session_file.h"

#include "engine/base/file.h"
#include "gamedata/data_file.h"
#include "session/nrbf.h"

namespace Vorn::SessionFile {
namespace {

using namespace Nrbf;

constexpr int ROOT_ID = 1;
constexpr int LIBRARY_ID = 2;
constexpr std::string_view LIBRARY = "Vorn, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Everything in front of the root's values. The reader expects these very bytes, and those of the next two.
Output Preamble() {
    Output out;
    out.Put(RecordType::Header, ROOT_ID, -1, 1, 0);
    out.Put(RecordType::Library, LIBRARY_ID, LIBRARY);
    out.Put(RecordType::ClassWithMembersAndTypes, ROOT_ID, "SessionData", 7);
    out.Put("guid", "notificationAllowed", "accountBinded", "deck", "presetIndex", "presets", "presetChanged");
    // One kind for each of the seven names above. A String needs no further type information, so
    // six entries follow in member order: a primitive type, or a class name with its library. The
    // last LIBRARY_ID belongs to SessionData itself.
    out.Put(Kind::String, Kind::Primitive, Kind::Primitive, Kind::Class, Kind::Primitive, Kind::Class, Kind::Primitive);
    out.Put(Primitive::Boolean, Primitive::Boolean, "UserDeck", LIBRARY_ID, Primitive::Int32, "UserDeck[]", LIBRARY_ID);
    out.Put(Primitive::Boolean, LIBRARY_ID);
    return out;
}

Output DeckClass() {
    Output out;
    out.Put("UserDeck", 3, "unitDeckSeqs", "unitDeckIds", "towerSeq");
    out.Put(Kind::PrimitiveArray, Kind::PrimitiveArray, Kind::Primitive);
    out.Put(Primitive::Int64, Primitive::Int32, Primitive::Int64, LIBRARY_ID);
    return out;
}

Output DeckElements() {
    Output out;
    out.Put(Kind::Class, "UserDeck", LIBRARY_ID);
    return out;
}

// Objects get their ids in the order they are first referred to, and are written in that order.
class Writer {
public:
    // With a guid the ids run: string 3, deck 4, preset array 5, the deck's arrays 6 and 7, then
    // two filled presets 8 and 9 with arrays 10 to 13. A nil guid takes no id, which moves the
    // rest down by one. The bytes are moved out at the end, so a Writer serves one call.
    std::vector<uint8_t> Write(const SessionData& data) {
        PutGuid(data.guid);
        out.Put(data.notificationAllowed, data.accountBinded);
        const int deckId = PutReference();
        out.Put(data.presetIndex);
        const int presetsId = PutReference();
        out.Put(data.presetChanged);

        // Only this deck spells out the class. The presets name deckId and reuse its layout, so
        // this record must come before theirs.
        out.Put(RecordType::ClassWithMembersAndTypes, deckId, DeckClass());
        PutDeck(data.deck);
        const auto presets = PutPresetArray(presetsId, data);
        PutPendingArrays();
        for (const auto& [id, preset] : presets) {
            out.Put(RecordType::ClassWithId, id, deckId);
            PutDeck(preset);
        }
        PutPendingArrays();
        out.Put(RecordType::MessageEnd);
        return std::move(out.bytes);
    }

private:
    using NumberedDecks = std::vector<std::pair<int, UserDeck>>;

    void PutGuid(const String& guid) {
        guid.IsNil() ? out.Put(RecordType::Null) : out.Put(RecordType::String, nextId++, std::string_view(guid));
    }

    int PutReference() {
        out.Put(RecordType::Reference, nextId);
        return nextId++;
    }

    void PutDeck(const UserDeck& deck) {
        // The pair keeps a copy of the deck for later. The second array takes the very next id,
        // which PutPendingArrays counts on when it writes id + 1.
        pendingArrays.emplace_back(PutReference(), deck);
        PutReference();
        out.Put(deck.towerSeq);
    }

    NumberedDecks PutPresetArray(int id, const SessionData& data) {
        out.Put(RecordType::Array, id, ONE_DIMENSION, 1, UserSession::DECK_PRESET_COUNT, DeckElements());
        NumberedDecks decks;
        // Empty presets are gathered into runs: filled, empty, empty, filled gives a reference,
        // one Nulls record with 2, and a reference.
        uint8_t nulls = 0;
        for (const auto& preset : data.presets) {
            nulls += !preset;
            if (!preset) continue;
            PutNulls(std::exchange(nulls, 0));
            decks.emplace_back(PutReference(), *preset);
        }
        // A run at the end has no filled preset after it to write it out.
        PutNulls(nulls);
        return decks;
    }

    void PutNulls(uint8_t count) {
        if (count == 1) out.Put(RecordType::Null);
        if (count > 1) out.Put(RecordType::Nulls, count);
    }

    void PutPendingArrays() {
        // Taking the list empties it, so the second call writes the presets' arrays without
        // repeating the first deck's.
        for (const auto& [id, deck] : std::exchange(pendingArrays, {})) {
            out.Put(RecordType::PrimitiveArray, id, UserDeck::USER_DECK_UNIT_MAX, Primitive::Int64);
            for (const int64_t seq : deck.unitDeckSeqs) out.Put(seq);
            out.Put(RecordType::PrimitiveArray, id + 1, UserDeck::USER_DECK_UNIT_MAX, Primitive::Int32);
            for (const int unitId : deck.unitDeckIds) out.Put(unitId);
        }
    }

    Output out = Preamble();
    int nextId = LIBRARY_ID + 1;
    NumberedDecks pendingArrays;
};

// Collects the objects by id and then follows the references. Nothing in the file chooses a type.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : in(bytes) {}

    SessionData Read() {
        in.Expect(Preamble());
        SessionData data;
        data.guid = in.TryRead(RecordType::Null) ? String() : String(ReadStringObject());
        data.notificationAllowed = in.Read<uint8_t>() != 0;
        data.accountBinded = in.Read<uint8_t>() != 0;
        const int deckId = ReadReference();
        const int presetIndex = in.Read<int>();
        const int presetsId = ReadReference();
        data.presetChanged = in.Read<uint8_t>() != 0;
        while (!in.TryRead(RecordType::MessageEnd)) ReadObject();

        data.presetIndex = SessionData::IsPresetIndex(presetIndex) ? presetIndex : 0;
        data.deck = DeckOf(deckId).value_or(UserDeck{});
        // DeckOf may add entries to arrays while this reference is in use; a std::map keeps
        // references to its elements valid.
        const auto& presets = arrays[presetsId];
        // A null entry gives an empty preset. If the stored array has another length, each preset
        // becomes a copy of the current deck.
        for (size_t index = 0; index < data.presets.size(); ++index) {
            data.presets[index] = presets.size() == data.presets.size() ? DeckOf(presets[index]) : data.deck;
        }
        return data;
    }

private:
    static constexpr int NO_OBJECT = 0;

    // The arrays stand later in the file than their deck, so only their ids can be kept at this
    // point.
    struct StoredDeck {
        int seqsId;
        int idsId;
        int64_t towerSeq;
    };

    std::string_view ReadStringObject() {
        in.Expect(RecordType::String);
        in.Read<int>();
        return in.ReadString();
    }

    int ReadReference() {
        if (in.TryRead(RecordType::Null)) return NO_OBJECT;
        in.Expect(RecordType::Reference);
        return in.Read<int>();
    }

    void ReadObject() {
        const auto type = in.Read<RecordType>();
        const int id = in.Read<int>();
        if (type == RecordType::Array) return ReadDeckArray(arrays[id]);
        if (type == RecordType::PrimitiveArray) return ReadNumbers(arrays[id]);
        // A ClassWithId record borrows the layout of an earlier object, which here has to be a
        // deck already read.
        if (type == RecordType::ClassWithMembersAndTypes) {
            in.Expect(DeckClass());
        } else if (type != RecordType::ClassWithId || !decks.contains(in.Read<int>())) {
            throw DecodeError("An unknown object");
        }
        // A braced list is evaluated from left to right, which keeps these reads in file order.
        decks[id] = {ReadReference(), ReadReference(), in.Read<int64_t>()};
    }

    void ReadDeckArray(std::vector<int64_t>& ids) {
        in.Expect(ONE_DIMENSION, 1);
        const int length = in.Read<int>();
        in.Expect(DeckElements());
        // Counts entries, not records, as one Nulls record can add several. A single null comes
        // through ReadReference as NO_OBJECT.
        while (std::ssize(ids) < length) {
            if (in.TryRead(RecordType::Nulls)) {
                ids.insert(ids.end(), in.Read<uint8_t>(), NO_OBJECT);
            } else {
                ids.push_back(ReadReference());
            }
        }
    }

    void ReadNumbers(std::vector<int64_t>& numbers) {
        const int length = in.Read<int>();
        // Both element types are widened to 64 bits so that one map can hold them.
        const bool wide = in.TryRead(Primitive::Int64);
        if (!wide) in.Expect(Primitive::Int32);
        for (int index = 0; index < length; ++index) numbers.push_back(wide ? in.Read<int64_t>() : in.Read<int>());
    }

    // A deck of the wrong size counts as an empty one.
    std::optional<UserDeck> DeckOf(int64_t id) {
        const auto found = decks.find(id);
        if (found == decks.end()) return std::nullopt;
        const auto& seqs = arrays[found->second.seqsId];
        const auto& ids = arrays[found->second.idsId];
        UserDeck deck;
        if (seqs.size() != deck.unitDeckSeqs.size() || ids.size() != deck.unitDeckIds.size()) return deck;
        std::ranges::copy(seqs, deck.unitDeckSeqs.begin());
        std::ranges::copy(ids, deck.unitDeckIds.begin());
        deck.towerSeq = found->second.towerSeq;
        return deck;
    }

    Nrbf::Input in;
    std::map<int64_t, StoredDeck> decks;
    std::map<int, std::vector<int64_t>> arrays;
};

std::optional<std::filesystem::path> Path() {
    return DataFile(SDATA_FILENAME);
}

}  // namespace

std::vector<uint8_t> Write(const SessionData& data) {
    return Writer().Write(data);
}

std::optional<SessionData> Read(std::span<const uint8_t> bytes) {
    try {
        // Only decoding errors become an empty result; other exceptions pass through.
        return Reader(bytes).Read();
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

SessionData Load() {
    const auto path = Path();
    const auto bytes = path ? ReadFile(*path) : std::nullopt;
    return bytes ? Read(*bytes).value_or(SessionData{}) : SessionData{};
}

void Save(const SessionData& data) {
    if (const auto path = Path()) ReplaceFile(*path, Write(data));
}

void Delete() {
    // With an error_code the removal does not throw on a file system error, and the outcome is
    // ignored.
    std::error_code ignored;
    if (const auto path = Path()) std::filesystem::remove(*path, ignored);
}

}  // namespace Vorn::SessionFile
