/*
 * Turns resources, chests, unit properties and users into texts and icons for display. Prices go
 * through WhitePrice, which joins a prefix, a white amount and an inline sprite. SpriteChar picks
 * that sprite by number, so the numbers must agree with RegisterInlineSprites in
 * frame_layouts.cpp. GetResourceIcon loads a picture of its own instead.
 */
#include "gamedata/record_helpers.h"

#include "engine/text/text_layout.h"
#include "frame/global.h"
#include "frame/helpers.h"
#include "gamedata/data_mgr.h"
#include "gamedata/record_extensions.h"

namespace Vorn::Helpers {
namespace {

// The place of ico_card in the list of RegisterInlineSprites, counted from 1.
constexpr int UNIT_CARD_SPRITE = 13;

const char* IconName(ResourceType type) {
    switch (type) {
        case ResourceType::Cash: return "ico_gem2";
        case ResourceType::Money: return "ico_gold1";
        case ResourceType::Key: return "ico_key";
        case ResourceType::Trophy: return "ico_trophy";
        case ResourceType::Exp: return "ico_exp";
        case ResourceType::RedEnergy: return "ico_energy_red";
        case ResourceType::BlueEnergy: return "ico_energy_blue";
        case ResourceType::GreenEnergy: return "ico_energy_green";
        case ResourceType::YellowEnergy: return "ico_energy_yellow";
        case ResourceType::PurpleEnergy: return "ico_energy_purple";
        // GetResourceIcon takes null as the sign that a type has no picture.
        default: return nullptr;
    }
}

std::string WhitePrice(std::string_view prefix, const Ref<Resource>& resource) {
    // A type that is no price, such as Trophy or Exp, gives an empty text without even the prefix.
    if (!IsPriceType(resource->Type)) return {};
    return fmt::format("{}{}{}{}", prefix, WHITE_COLOR, resource->Amount, SpriteChar(resource->Type));
}

std::string StarGroup(int stars, auto count, std::string_view gap) {
    if (!(count > 0)) return {};
    std::string text;
    for (int star = 0; star < stars; ++star) text += STAR;
    // Two stars with a count of 5 give STAR twice, then "x5" and the gap. A count of zero has
    // already returned nothing, so it leaves no stray gap.
    return fmt::format("{}x{}{}", text, count, gap);
}

// The terms stand for the members from 1 on.
std::string MemberTerm(auto member, std::initializer_list<const char*> terms) {
    const int value = static_cast<int>(member);
    // Member 1 takes the first term, so with five terms 5 takes the last, while 0 and 6 give an
    // empty text. Callers must list the terms in the order of the enum.
    return value >= 1 && value <= std::ssize(terms) ? GetStr(terms.begin()[value - 1]) : "";
}

}  // namespace

bool IsPriceType(ResourceType type) {
    return type == ResourceType::Cash || type == ResourceType::Money || type == ResourceType::Key ||
           Extensions::IsEnergyType(type);
}

std::string PriceToSell(const Ref<Resource>& resource, bool sellable, bool plus) {
    if (!plus) return WhitePrice(sellable ? "" : MINUS_COLOR, resource);
    // The prefix colours the plus sign, and WhitePrice switches to white before the amount.
    return WhitePrice(fmt::format("{}+", sellable ? PLUS_COLOR : MINUS_COLOR), resource);
}

std::string PriceToGet(const Ref<Resource>& resource) {
    return WhitePrice("+", resource);
}

std::string AmountStr(const Ref<Resource>& resource, bool sign) {
    if (!resource) return {};
    // The sprite is put in front only when no sign is asked for.
    return sign ? AmountStr(resource->Amount, true) : SpriteChar(resource) + std::to_string(resource->Amount);
}

std::string SpriteChar(ResourceType type) {
    // A unit is shown as a card, while any other type's own number selects its sprite.
    return SpriteChar(type == ResourceType::Unit ? UNIT_CARD_SPRITE : static_cast<int>(type));
}

std::string SpriteChar(const Ref<Resource>& resource) {
    return SpriteChar(static_cast<int>(resource->Type));
}

Sprite GetResourceIcon(const Ref<Resource>& resource) {
    if (resource->Type == ResourceType::Treasure) {
        // A chest's icon is named in its table row, found by the resource's id, whereas the other
        // types have fixed icons.
        const auto chest = DataMgr::Instance()->GetTreasureData(resource->Id);
        return chest ? LoadSprite(Global::RES_TREASURE_ICON + chest->Icon) : nullptr;
    }
    const char* icon = IconName(resource->Type);
    return icon ? LoadSprite(std::string(Global::RES_UI_ICON) + icon) : nullptr;
}

std::string ChestGoldStr(const Ref<TreasureData>& treasure) {
    return fmt::format("{}{}~{}", SpriteChar(ResourceType::Money), treasure->MoneyMin, treasure->MoneyMax);
}

std::string ChestUnitStr(const Ref<TreasureData>& treasure) {
    return fmt::format("{}x{}", SpriteChar(ResourceType::Unit), treasure->TotalUnit);
}

std::string ChestUnitContentStr(const Ref<TreasureData>& treasure) {
    return StarGroup(2, treasure->Star2, "   ") + StarGroup(3, treasure->Star3, "   ") +
           StarGroup(4, treasure->Star4, "") + StarGroup(5, treasure->Star5, "");
}

std::string UnitSpeedStr(UnitSpeed speed) {
    return MemberTerm(speed, {"UI/UNIT_SPEED_VERYSLOW", "UI/UNIT_SPEED_SLOW", "UI/UNIT_SPEED_NORMAL",
                              "UI/UNIT_SPEED_FAST", "UI/UNIT_SPEED_VERYFAST"});
}

std::string UnitTargetStr(TargetType target) {
    return MemberTerm(target, {"UI/UNIT_TARGET_GROUND", "UI/UNIT_TARGET_AIR", "UI/UNIT_TARGET_ALL",
                               "UI/UNIT_TARGET_SELF", "UI/UNIT_TARGET_ALLY"});
}

std::string MarkTypeToString(MarkType type) {
    return type == MarkType::Percent ? MARK_PERCENT : "";
}

std::string GetUserString(const Ref<UserInfo>& user) {
    if (!user) return {};
    // The name is escaped so that markup typed into it is shown as text and cannot disturb the
    // colour around it.
    return fmt::format("{}{}{} {}{}", USER_COLOR_START, LEVEL, user->Level, EscapeRichText(user->Name), COLOR_END);
}

}  // namespace Vorn::Helpers
