/*
 * Runs script lines as commands. Execute splits a line into words, Dispatch looks up the first and
 * hands the rest to its function in a Call, and the function adds its results to a JSON answer.
 * Failures travel as exceptions up to Execute, which turns them into an answer, and Play throws
 * again at the first bad one.
 */
#include "tests/drive/commands.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Vorn::Drive {
namespace {

Commands AllCommands() {
    Commands commands;
    AddChestCommand(commands);
    AddInputCommands(commands);
    AddLoginCommand(commands);
    AddMonkeyCommand(commands);
    AddPuzzleCommands(commands);
    AddServerCommands(commands);
    AddSystemCommands(commands);
    AddViewCommands(commands);
    return commands;
}

template <class T>
std::optional<T> Parse(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "12px" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Double quotes keep blanks and '#' in a word.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream{line};
    // A '#' starts a comment only at the beginning of a word: a#b stays one word.
    std::vector<std::string> words;
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') stream >> std::quoted(words.emplace_back());
    return words;
}

void Dispatch(Driver& driver, const std::vector<std::string>& words, nlohmann::ordered_json& answer) {
    // Built at the first command and kept for all later ones.
    static const Commands commands = AllCommands();
    const auto command = commands.find(words.front());
    if (command == commands.end()) throw Failure("There is no command \"{}\"", words.front());
    Call call{driver, {words.begin() + 1, words.end()}, answer};
    command->second(call);
}

}  // namespace

const std::string& Call::Word(size_t index) const {
    if (index >= arguments.size()) throw Failure("Argument {} is missing", index + 1);
    return arguments[index];
}

std::string Call::Text(size_t index) const {
    std::string text = Word(index);
    while (++index < arguments.size()) text += " " + arguments[index];
    return text;
}

bool Call::IsNumber(size_t index) const {
    return index < arguments.size() && Parse<float>(arguments[index]);
}

float Call::Number(size_t index) const {
    if (const auto number = Parse<float>(Word(index))) return *number;
    throw Failure("\"{}\" is not a number", Word(index));
}

float Call::Seconds(size_t index) const {
    if (Number(index) < 0) throw Failure("Time does not run backwards");
    return Number(index);
}

uint32_t Call::Count(size_t index) const {
    if (const auto count = Parse<uint32_t>(Word(index))) return *count;
    throw Failure("\"{}\" is not a whole number from 0 up", Word(index));
}

Vec2 Call::Point(size_t index) const {
    const Vec2 window = World::Get<Device>().screenSize;
    const Vec2 pixel{Number(index), Number(index + 1)};
    if (!Rect::FromCorners(Vec2{0}, window).Contains(pixel))
        throw Failure("{} {} is outside the window", pixel.x, pixel.y);
    // Aims at the pixel's middle and flips the height, as the engine counts from the bottom: in a
    // window 960 high, pixel 0 0 becomes 0.5, 959.5.
    return {pixel.x + 0.5f, window.y - pixel.y - 0.5f};
}

Answer Execute(Driver& driver, const std::string& line) {
    const auto words = SplitWords(line);
    if (words.empty()) return {true, ""};

    nlohmann::ordered_json answer{{"ok", true}};
    try {
        Dispatch(driver, words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so results that the command had already added are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Invalid UTF-8 is replaced because dump would otherwise throw, and here nothing would catch
    // it.
    return {answer["ok"], answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void Play(Driver& driver, const std::string& script) {
    std::istringstream lines{script};
    for (std::string line; std::getline(lines, line);) {
        if (const Answer answer = Execute(driver, line); !answer.ok) throw Failure("{}: {}", line, answer.json);
    }
}

}  // namespace Vorn::Drive
