#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/descriptions.h"

namespace Vorn {
namespace {

// The member lists are read from the same headers by client and server, so a swap of two members would pass every
// round trip while a real server's bytes and the tables' digest stop matching. The layout is therefore kept in a file
// that changes only on purpose.

template <class T>
struct Tag {};

std::string NameOf(Tag<bool>) {
    return "bool";
}
std::string NameOf(Tag<int>) {
    return "int32";
}
std::string NameOf(Tag<int64_t>) {
    return "int64";
}
std::string NameOf(Tag<float>) {
    return "float32";
}
std::string NameOf(Tag<double>) {
    return "float64";
}
std::string NameOf(Tag<String>) {
    return "String";
}
std::string NameOf(Tag<Bytes>) {
    return "Bytes";
}
std::string NameOf(Tag<DateTime>) {
    return "DateTime";
}

template <class T>
requires DescribedRecord<T> || Enumeration<T> std::string NameOf(Tag<T>) {
    return std::string(Description<T>::NAME);
}

template <class T>
std::string NameOf(Tag<List<T>>) {
    return "List<" + NameOf(Tag<T>{}) + ">";
}

template <class T>
std::string NameOf(Tag<Ref<T>>) {
    return "Ref<" + NameOf(Tag<T>{}) + ">";
}

template <class Keys>
std::string NameOf(Tag<Union<Keys>>) {
    return std::string(Keys::UNION);
}

template <class Keys>
void WriteUnion(std::ostream& out) {
    AllRecords::ForEachIn<Keys>(
        [&]<class T>(int key) { out << "union " << Keys::UNION << ' ' << key << ' ' << Description<T>::NAME << '\n'; });
}

// One line a member, a union key and an enumerator: "record NAME INDEX MEMBER TYPE", "union NAME KEY RECORD" and
// "enum NAME VALUE ITEM".
std::string WireLayout() {
    std::ostringstream out;
    AllRecords::ForEach([&]<class T>() {
        int index = 0;
        const T record{};
        Description<T>::ForEachMember(record, [&]<class M>(const char* member, const M&) {
            out << "record " << Description<T>::NAME << ' ' << index++ << ' ' << member << ' ' << NameOf(Tag<M>{})
                << '\n';
        });
    });
    WriteUnion<RequestKeys>(out);
    WriteUnion<ResponseKeys>(out);
    WriteUnion<MessageKeys>(out);
    AllEnumerations::ForEach([&]<class E>() {
        for (const Enumerator& item : Description<E>::ENUMERATORS) {
            out << "enum " << Description<E>::NAME << ' ' << item.value << ' ' << item.name << '\n';
        }
    });
    return out.str();
}

// The first line in which the two differ, with its number.
std::string FirstDifference(const std::string& recorded, const std::string& layout) {
    std::istringstream was(recorded), is(layout);
    std::string before, now;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(was, before)) | static_cast<bool>(std::getline(is, now));
        if (!more) return "none";
        if (before != now) return fmt::format("line {}: recorded \"{}\", now \"{}\"", line, before, now);
        before.clear(), now.clear();
    }
}

TEST(WireLayout, MatchesTheRecordedOne) {
    std::ifstream file(WIRE_LAYOUT_FILE);
    ASSERT_TRUE(file) << "cannot read " << WIRE_LAYOUT_FILE;
    const std::string recorded{std::istreambuf_iterator<char>(file), {}};
    const std::string layout = WireLayout();
    if (layout == recorded) return;
    const auto written = std::filesystem::absolute("wire_layout.txt");
    std::ofstream(written) << layout;
    FAIL() << "The records' wire layout differs from " << WIRE_LAYOUT_FILE << " at "
           << FirstDifference(recorded, layout) << ". A server speaks the recorded one: when the change is meant, copy "
           << written << " over it.";
}

}  // namespace
}  // namespace Vorn
