// Keeps every sprite set, sound, track, font and text under game/ named from the resource table. The
// game's own helpers take the table's identifier types, to which a number does not convert, so a number
// there does not compile; the engine's interfaces take plain integers, so this test reads the sources for
// a number written where they expect a resource identifier. A numbered resource silently names another
// one as soon as a line is inserted into the table.
#include "engine/audio/ISoundPlayer.h"
#include "game/assets/GameResources.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "support/SourceText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// The identifier types convert to the engine's integers but no integer converts to them.
static_assert(!std::is_convertible_v<int, SpriteSetId> && !std::is_convertible_v<int, SoundId> &&
              !std::is_convertible_v<int, MusicId> && !std::is_convertible_v<int, StringId> &&
              !std::is_convertible_v<int, FontId>);
static_assert(
    std::is_invocable_v<decltype(&PlayEnemySound), const Entity&, unsigned, SoundId, float, float> &&
    !std::is_invocable_v<decltype(&PlayEnemySound), const Entity&, unsigned, int, float, float>);
static_assert(
    !std::is_invocable_v<decltype(&Agent::PlayEngineSound), Agent&, unsigned, int, float, float, float>);

// An operation whose arguments at these positions (from 0) are resource identifiers.
struct IdentifierArguments
{
    const char* operation;
    std::vector<std::size_t> positions;
};

const std::vector<IdentifierArguments>& IdentifierOperations()
{
    static const std::vector<IdentifierArguments> operations = {
        // The engine's interfaces.
        {"PlaySound", {1}},
        {"PlayLoop", {1}},
        {"PlayMusic", {0}},
        {"IsMusicPlaying", {0}},
        {"SetMouseCursor", {0}},
        {"DrawSprite", {0}},
        {"DrawSpriteRotated", {0}},
        {"DrawString", {0, 6}},
        {"DrawText", {0}},
        {"DrawTextWithCaret", {0}},
        {"MeasureText", {0}},
        {"GetSpriteWidth", {0}},
        {"GetSpriteHeight", {0}},
        {"GetHandleX", {0}},
        {"GetHandleY", {0}},
        {"GetFrameForAngle", {0}},
        {"GetAverageBrightness", {0}},
        {"GetAverageColour", {0}},
        {"GetScaledRadius", {0}},
        {"GetRadius", {0}},
        {"SpritesOverlap", {0, 3}},
        {"PointInSprite", {0}},
        {"GetString", {0}},
        // The game's helpers: typed, but a cast would let a number through.
        {"PlayEnemySound", {2}},
        {"PlayEngineSound", {1}},
        {"PlayShotSound", {2}},
        {"ShowMessage", {0}},
        {"Ask", {0}},
        {"Text", {0}},
        {"SetUpLabel", {3, 5}},
        {"SetUpButton", {3, 5}},
    };
    return operations;
}

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// An integer literal (decimal or hexadecimal) standing on its own, not part of a name or a float.
bool HasIntegerLiteral(const std::string& expression)
{
    static const std::regex literal(R"((^|[^\w.])(0[xX][0-9a-fA-F]+|[0-9]+)[uUlL]*(?![\w.]))");
    return std::regex_search(expression, literal);
}

// The arguments of the call whose '(' is at open, split at top-level commas; empty if unbalanced.
std::vector<std::string> Arguments(const std::string& code, std::size_t open)
{
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i)
    {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{')
        {
            if (depth++ > 0)
                arguments.back() += c;
        }
        else if (c == ')' || c == ']' || c == '}')
        {
            if (--depth == 0)
                return arguments;
            arguments.back() += c;
        }
        else if (c == ',' && depth == 1)
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    return {};
}

// One line per breach: "<name>:<line>: <what>".
std::vector<std::string> NumberedResources(const std::string& name, const std::string& source)
{
    const std::string code = lumora_test::StripComments(source, false);
    std::vector<std::string> found;
    auto report = [&](std::size_t offset, const std::string& what)
    { found.push_back(name + ":" + std::to_string(lumora_test::LineOf(code, offset)) + ": " + what); };

    for (const IdentifierArguments& operation : IdentifierOperations())
    {
        const std::string word = operation.operation;
        for (std::size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1))
        {
            // The whole name, then '(' after optional blanks.
            if (at > 0 && IsNameCharacter(code[at - 1]))
                continue;
            std::size_t open = at + word.size();
            while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open])))
                ++open;
            if (open >= code.size() || code[open] != '(')
                continue;
            const std::vector<std::string> arguments = Arguments(code, open);
            for (std::size_t position : operation.positions)
                if (position < arguments.size() && HasIntegerLiteral(arguments[position]))
                    report(at, "a number as the resource of " + word);
        }
    }

    // A resource field set or compared to a number, directly or through a conditional.
    static const std::regex field(R"(\b(spriteSet|stringId|fontId)\s*(=|==|!=)\s*([^;)&|,]*))");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), field); it != std::sregex_iterator(); ++it)
        if (HasIntegerLiteral((*it)[3].str()))
            report(static_cast<std::size_t>(it->position(0)), "a number as " + (*it)[1].str());

    // A number cast to an identifier type, or an integer constant named for a resource.
    static const std::regex cast(
        R"(static_cast\s*<\s*(SpriteSetId|SoundId|MusicId|StringId|FontId)\s*>\s*\(([^()]*)\))");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), cast); it != std::sregex_iterator(); ++it)
        if (HasIntegerLiteral((*it)[2].str()))
            report(static_cast<std::size_t>(it->position(0)), "a number cast to " + (*it)[1].str());
    static const std::regex constant(
        R"(\b(int|unsigned|unsigned int|std::u?int(8|16|32|64)_t|std::size_t|auto)\s+(\w*(Sprite|sprite|Sound|sound|Music|music|Track|track|StringId|stringId|Font|font)\w*)\s*(=|\{)\s*([^;}]*))");
    static const std::regex notAnIdentifier(
        R"(Count|count|Volume|volume|Pitch|pitch|Channel|channel|Size|size|Frame|frame|Width|width|Height|height)");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), constant); it != std::sregex_iterator();
         ++it)
        if (!std::regex_search((*it)[3].str(), notAnIdentifier) && HasIntegerLiteral((*it)[6].str()))
            report(static_cast<std::size_t>(it->position(0)), "a number as " + (*it)[3].str());
    return found;
}

TEST(ResourceNameRulesTest, TheCheckCatchesNumberedResourcesButNotNamedOnesOrOtherNumbers)
{
    const struct
    {
        const char* source;
        bool breach;
    } cases[] = {
        {"PlayEnemySound(agent, 4, 9, 85.0f, 1.0f);\n", true},
        {"sound->PlaySound(3, 13, 25.0f, 1.0f);\n", true},
        {"player->PlayLoop(3,\n    0x0e, 5.0f, 1.0f);\n", true},
        {"sound->PlayMusic(1u, 100.0f, 3.0f, true);\n", true},
        {"view.DrawSpriteRotated(22, frame, x, y, 0.0f, 1.0f);\n", true},
        {"view.DrawString(FontMenu, 28.0f, x, y, w, h, 54, colour);\n", true},
        {"checker->SpritesOverlap(a->GetSpriteSet(), 0, 1.0f, 23, frame, 1.0f, dx, dy);\n", true},
        {"sprites->GetRadius(GetSet(12), frame);\n", true},
        {"ShowMessage(static_cast<StringId>(54));\n", true},
        {"SetUpLabel(title, 24.0f, 40.0f, 55, titleColour);\n", true},
        {"SetUpButton(button, 24.0f, 32.0f, StringOK, buttonColour, 1, 56.0f);\n", true},
        {"agent.spriteSet = 18;\n", true},
        {"hiscore.stringId = newHiscore ? 75 : 54;\n", true},
        {"if (agent.spriteSet == 13) return;\n", true},
        {"label.fontId = 0;\n", true},
        {"constexpr int spriteFireball = 20;\n", true},
        {"constexpr unsigned int rockBumpSound{15};\n", true},
        {"constexpr std::int32_t dreadnoughtSpriteSet = 14;\n", true},
        {"const auto levelMusic = 1;\n", true},
        {"PlayEnemySound(agent, 4, SoundExplLarge, 85.0f, 1.0f);\n", false},
        {"sound->PlaySound(index + 1, SoundPlayerShot, volume, 1.0f - charge * 0.2f / 100.0f);\n", false},
        {"view.DrawSpriteRotated(SpriteGameLogo, 0, x, 1.89f * logoHeight, 0.0f, 1.62f);\n", false},
        {"view.DrawText(FontDefault, 24.0f, 0.0f, 100.0f, 1000.0f, 1000.0f, debugText, 0, white);\n", false},
        {"sprites->GetSpriteWidth(design.spriteSet, 0);\n", false},
        {"SetUpLabel(name, y, 28.0f, ids[i], titleColour, FontDefault, 32.0f);\n", false},
        {"agent.spriteSet = SpriteExplMedium;\n", false},
        {"bottomButton.stringId = bottomIsCancel ? StringCancel : StringExitGame;\n", false},
        {"constexpr SpriteSetId spriteJet = SpritePlayerJet;\n", false},
        {"constexpr unsigned int collectionChannel = 12;\n", false},
        {"constexpr float fastMusicPitch = 8.0f;\n", false},
        {"constexpr int rockFramesPerShape = 80;\n", false},
        {"constexpr int spriteCount = 25;\n", false},
        {"// PlayEnemySound(agent, 4, 9, 85.0f, 1.0f)\nint x = 0;\n", false},
        {"log << \"PlaySound(3, 13)\";\n", false},
        {"float Text2(int n);\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!NumberedResources("snippet", c.source).empty(), c.breach) << c.source;
}

TEST(ResourceNameRulesTest, TheBreachNamesTheFileAndTheLineOfTheCall)
{
    const std::vector<std::string> breaches = NumberedResources(
        "game/x.cpp",
        "void f()\n{\n    // PlaySound(1, 2)\n    PlayEnemySound(agent, 4,\n 9, 1.0f, 1.0f);\n}\n");
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_EQ(breaches[0], "game/x.cpp:4: a number as the resource of PlayEnemySound");
}

TEST(ResourceNameRulesTest, NoGameFileNamesAResourceByNumber)
{
    const std::vector<lumora_test::SourceFile> files = lumora_test::ReadSources("game");
    ASSERT_FALSE(files.empty());
    std::string report;
    for (const lumora_test::SourceFile& file : files)
        for (const std::string& breach : NumberedResources(file.name, file.text))
            report += breach + "\n";
    EXPECT_TRUE(report.empty()) << report;
}
} // namespace
