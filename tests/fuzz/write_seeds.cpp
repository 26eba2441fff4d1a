// write_seeds FOLDER: gives each fuzzer sound inputs to start from.
#include <filesystem>
#include <fstream>

#include "support/font_builder.h"
#include "support/help_file.h"
#include "support/zip_builder.h"

using namespace zav::ornivex::printer::test;

// Expects the folder as its first argument and writes one folder in it for each key of seeds, with
// the inputs as files seed0, seed1 and so on. A further run replaces files of the same names and
// leaves other files alone.
int main(int, char** argv) {
    FontTables wide = TinyFont();
    // This character map also reaches beyond 16 bits: a format 12 table of 4 + 9 * 4 = 40 bytes,
    // its stated length, maps A to C from glyph 1 and 0x1F600 to 0x1F60F from glyph 2. The other
    // table, in format 0, has 3 * 2 + 256 = 262 bytes and gives glyph 1 for each of its 256 codes.
    wide["cmap"] = CmapTable({{3, 10, Words({12, 0}) + Longs({40, 0, 2, 'A', 'C', 1, 0x1F600, 0x1F60F, 2})},
                              {1, 0, Words({0, 262, 0}) + std::string(256, 1)}});

    // Each key becomes a folder's name. The inputs are byte strings: the one with embedded zero
    // bytes must state its length, 2 + 21 * 2 = 44, or it would end at its first zero byte. Some
    // inputs are out of order or make false claims, such as the pieces listed as 1, 0, 2 and the
    // one-byte entry that claims 70 MiB.
    const std::map<std::string, std::vector<std::string>> seeds{
        {"fonts", {BuildFont(TinyFont()), BuildFont(wide) + "/00112233-4455-6677-8899-aabbccddeeff.odttf"}},
        {"path_data", {"F 1 M 1,2 L 3.5,2 3.5,4e1 1,40 Z m 1,1 h 2 v 2 H -1 z", "1,0,0,1.5,-10,2e2"}},
        {"compiled_help",
         {HelpFile{}.Build(), HelpFile{.version = 2}.Build(), HelpFile{.firstListed = 1, .systemChunk = 0}.Build(),
          HelpFile{.firstListed = 1, .indexChunk = 0}.Build()}},
        {"field_codes", {R"(HYPERLINK "C:\\a b.doc" \l "x" \o tip \n)", "REF _Ref1 \\h", "Title|1|Subtitle|2"}},
        {"entry_names", {"/Documents/1/../Pages/1.fpage", "C:\\a\\..\\nul.txt:stream", "../com1/CON. ", "a%2e%2e/b"}},
        {"quoting", {R"(C:\a b\" /o \\)"}},
        {"ascii_prolog",
         {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!-- \x95\x5C -->\r\n<?mso-application "
          "progid=\"Word.Document\"?><a/>",
          {"\xFE\xFF\0<\0?\0m\0s\0o\0-\0a\0p\0p\0l\0i\0c\0a\0t\0i\0o\0n\0 \0x\0?\0>", 44}}},
        {"pieces",
         {"a/1.fpage/[1].piece\nb\na/1.fpage/[0].PIECE\na/1.fpage/[2].last.piece\nc/[0].last.piece",
          "x/[0].piece\nx/[1].piece\nx/[01].last.piece"}},
        {"unpack_plan",
         {BuildZip({{.name = "a/[1].last.piece", .data = "bc"},
                    {.name = "b", .data = "x"},
                    {.name = "a/[0].piece", .data = "a"},
                    {.name = "c/", .attributes = 16}}),
          BuildZip({{.name = "big", .data = "x", .claimedSize = 70u << 20}, {.name = "../x/[0].last.piece"}})}},
        {"package_parts",
         {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Types><Default Extension=\"fpage\" ContentType=\"a/b\"/>"
          "<Override PartName=\"/a.b/c\" ContentType=\"x&amp;y\"/></Types>",
          "<cp:coreProperties xmlns:cp=\"c\" xmlns:dc=\"d\"><dc:title>A<!-- x -->b</dc:title><dc:creator/>"
          "<cp:keywords>&#x1F600;&#65;</cp:keywords></cp:coreProperties>",
          "<DocumentOutline><OutlineEntry OutlineLevel=\"2x\" Description=\"D\" OutlineTarget=\"a#Sec#2\"/>"
          "<OutlineEntry OutlineLevel=\"1\" Description=\"\" OutlineTarget=\"b\"/></DocumentOutline>",
          "<Relationships xmlns=\"r\"><Relationship Type='t' Target='/x'/><Relationship Type='t' Target='/y'>"
          "<?pi?></Relationship></Relationships><Relationship Type='u' Target='/z'/>"}},
        {"fixed_page",
         {"<FixedPage Width=\"816\" Height=\"1056\"><Canvas FixedPage.NavigateUri=\"http://a/\" "
          "RenderTransform=\"2,0,0,2,0,0\"><Canvas.RenderTransform><MatrixTransform Matrix=\"1,0,0,1,10,0\"/>"
          "</Canvas.RenderTransform><Path Data=\"M 10,10 L 20,10 20,30 10,30 Z\" Name=\"A\"><Path.RenderTransform>"
          "<MatrixTransform Matrix=\"1,0,0,1,5,5\"/></Path.RenderTransform></Path>"
          "<Glyphs FixedPage.NavigateUri=\"#A\" OriginX=\"1\" OriginY=\"2e1\" FontRenderingEmSize=\"12\" "
          "FontUri=\"../Resources/f.odttf\" UnicodeString=\"Ab\"/></Canvas><Canvas RenderTransform=\"0,1,-1,0,0,0\"/>"
          "<Path FixedPage.NavigateUri=\"#B\" Data=\"m 10,10 l 10,0 0,20 -10,0 z M 0,0 L 1,0 L 1,1 L 0,1\"/>"
          "<Path Name=\"B\" Data=\"F 1 M 96,96 L 1,1\"/></FixedPage>"}},
    };
    for (const auto& [reader, inputs] : seeds) {
        const std::filesystem::path folder = std::filesystem::path{argv[1]} / reader;
        std::filesystem::create_directories(folder);
        // Binary mode matters on Windows, where text mode would write each \n as \r\n and so
        // change the input.
        for (std::size_t i = 0; i < inputs.size(); ++i)
            std::ofstream{folder / ("seed" + std::to_string(i)), std::ios::binary} << inputs[i];
    }
}
