/*
 * Keeps the tables, their digest and the cache file in step, reading the file at creation and
 * rewriting it when the session brings new tables.
 */
#include "gamedata/data_mgr.h"

#include "codec/crypto.h"
#include "engine/base/file.h"
#include "gamedata/data_file.h"
#include "gamedata/record_extensions.h"

namespace Vorn {

void DataMgr::SessionGameData(Ref<GameData> tables) {
    if (!tables) return;
    gameData = std::move(tables);
    CheckGameData();
    SaveGameData();
}

void DataMgr::LoadGameData() {
    const auto path = DataFile(GDATA_FILENAME);
    const auto bytes = path ? ReadFile(*path) : std::nullopt;
    if (!bytes) return Log::Info("No tables are cached.");
    try {
        const auto tables = Extensions::FromByteArray<GameData>(*bytes);
        if (!tables) return;
        // Of a fresh encoding: the file may be in an older layout.
        gameDataHash = Digest(*tables);
        // Assigned only after decoding and hashing, so a DecodeError leaves the former tables and
        // digest in place.
        gameData = tables;
    } catch (const DecodeError& error) {
        Log::Warning("{}", error.what());
    }
}

void DataMgr::SaveGameData() {
    const auto bytes = Extensions::ToByteArray(gameData);
    // Done before the path is tested, so a device without a data folder has a digest too.
    gameDataHash = Codec::Md5Hex(bytes);
    if (const auto path = DataFile(GDATA_FILENAME)) ReplaceFile(*path, bytes);
}

}  // namespace Vorn
