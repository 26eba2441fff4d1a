/*
 * Runs whole packages through CreateLinksStructureFile and compares the text it writes. Packages
 * are built in memory, changed part by part and written to disk as input.xps; LinksOf then runs
 * the conversion and folds its three outcomes, a file, no file or an exception, into one string,
 * so that tables of cases need only a string each. Tests that need the exception type, a
 * ReadingWatch or an output file that cannot be written call the function directly. The tests
 * share one working folder, and LinksOf checks that it is empty again.
 */
#include "xps/links_structure_file.h"

#include <clocale>

#include "support/font_builder.h"
#include "support/linux_tools.h"
#include "support/testing.h"
#include "support/xps_package.h"
#include "system/folders.h"
#include "system/xml_lite_module.h"
#include "xps/hostile_packages.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::wstring kUid = L"@ZAV@0123456789abcdef";
const std::string kHeader = "#LinksStructureFile v1.0\n";
// Sizes are in points, three quarters of the page's own units: 816 by 1056 become 612 by 792.
const std::string kBlankPage = kHeader + "PageSize 0 612 792\n";
const std::string kNoFile = "no file";
const std::string kPagePart = "Documents/1/Pages/1.fpage";
// Four units a side, so 3 points. As a link on page 0 it reads 0 0 3 3 0: the page, left, the
// larger y, right, the smaller y.
const std::string kSquare = " Data='M 0,0 L 4,0 4,4 0,4 Z'";
const std::string kLink = " FixedPage.NavigateUri='://'";

/// The links file of a package with line feeds for its line ends, or kNoFile, or the message of the exception.
/// Checks that nothing else is left in the working folder.
std::string LinksOf(const std::string& package, bool withLinks = true) {
    std::string outcome = kNoFile;
    try {
        const std::wstring input = WriteTestFile(L"input.xps", package);
        if (const std::wstring path = CreateLinksStructureFile({}, input, kUid, withLinks); !path.empty()) {
            EXPECT_EQ(path, GetWorkingFolder() + kUid + L".links");
            outcome = ReadWholeFile(path).value();
            const auto lines = std::ranges::count(outcome, '\n');
            // As many carriage returns as line feeds must go, which holds when each line ends with
            // both.
            EXPECT_EQ(std::erase(outcome, '\r'), lines);
            DeleteFileW(path.c_str());
        }
    } catch (const std::runtime_error& error) {
        outcome = error.what();
    }
    // Runs after an exception too, so a failed conversion also has to clean up. On success the
    // result was deleted above.
    EXPECT_THAT(ListFolder(GetWorkingFolder()), IsEmpty());
    return outcome;
}

/// One blank page, with a part added or replaced.
std::string PackageWith(const std::string& part, const std::string& data) {
    XpsPackage package{{""}};
    package[part].data = data;
    return package.Bytes();
}

std::string DocumentOf(const std::string& source) {
    return "<FixedDocument><PageContent Source='" + source + "'/></FixedDocument>";
}

// The origin is 40,100, spelt with a leading space, an exponent and a plus sign, which the number
// reading has to accept. The ninefold transform has no part in the expected area.
std::string LinkedText(const std::string& fontUri = "/" + kFontPart) {
    return "<Glyphs" + kLink + " FontUri='" + fontUri +
           "' FontRenderingEmSize='16' OriginX=' 4e1' OriginY='+100' UnicodeString='AB' "
           "RenderTransform='9,0,0,9,0,0'/>";
}

std::string Transform(const std::string& owner, const std::string& matrix) {
    return "<" + owner + ".RenderTransform><MatrixTransform Matrix='" + matrix + "'/></" + owner + ".RenderTransform>";
}

std::string FontNamed(const std::string& nameTable) { return BuildFont({{"name", nameTable}, {"glyf", ""}}); }

TEST(LinksStructureFile, HoldsEveryKindOfRecordUnderAnyLocale) {
    // German writes a decimal comma, so output that followed the locale would show 595,276 for
    // 595.276.
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    // Link areas pass through the transforms from the inside out. The corner 2,4 of path a moves
    // by 100,0 to 102,4, then by 10,20 to 112,24, doubles to 224,48 and becomes 168,36 in points.
    // The text spans 40 to 52 across and 88 to 104 down, 4 of that below its baseline at 100; the
    // two canvas transforms turn this into 75 162 93 186.
    XpsPackage package{{
        "<Canvas RenderTransform='2,0,0,2,0,0' FixedPage.NavigateUri='page#b#2'><Canvas>" +
            Transform("Canvas", "1,0,0,1,10,20") + "<Path Name='a' Data='M 2,4 L 6,4 6,8 2,8'>" +
            Transform("Path", "1,0,0,1,100,0") + "</Path>" + LinkedText() + "</Canvas></Canvas>" +
            "<Path FixedPage.NavigateUri='mailto:x'" + kSquare + "/><Path FixedPage.NavigateUri='#none'" + kSquare +
            "/>",
        "<Path Name='a' Data='M 1,1'/><Path Name='b#2' Data='M 96,48'/><Path Name='2' Data='M 793.7008,0.00004'/>"
        "<Path FixedPage.NavigateUri='a://#a' RenderTransform='1,0,0,1,-8,0'" +
            kSquare + "/>",
    }};
    package[kFontPart].data = Obfuscated(BuildFont(TinyFont()));
    package["docProps/core.xml"].data =
        "<p:coreProperties xmlns:p='p'><p:keywords><value>K</value></p:keywords><subject>&amp;</subject><empty/>"
        "<title>Ab</title><description>D</description><creator>\xF0\x9F\x98\x80</creator></p:coreProperties>";
    package.SetOutline(
        "<OutlineEntry OutlineLevel='1' Description='A' OutlineTarget='../FixedDoc.fdoc#a'/>"
        "<OutlineEntry OutlineLevel='1' OutlineTarget='#a'/>"
        "<OutlineEntry OutlineLevel='12' Description='B' OutlineTarget='a'/>"
        "<OutlineEntry OutlineLevel='x' Description='C' OutlineTarget='doc#b#2'/>");

    // A name resolves to the first page that has it, so a is on page 0. Its point 2,4 takes the
    // canvas transforms but not the path's own: (2 + 10) * 2 * 0.75 = 18 and (4 + 20) * 2 * 0.75 =
    // 36. An entry without a description gives no record, one without # in its target is unlinked,
    // and the level x becomes 0. The last target is cut at its last #, which leaves 2. Numbers
    // keep six significant digits.
    const std::string withoutLinks = kHeader +
                                     "TTF Tiny cGFtY3BhbWNkYWVoZGFlaGFlaGhhZWhoeHRtaHh0bWg\n"
                                     "Author d83dde00\n"
                                     "Title 00410062\n"
                                     "Subject 0026\n"
                                     "Keywords 004b\n"
                                     "PageSize 0 612 792\n"
                                     "PageSize 1 612 792\n"
                                     "OutlineNode 1 0041 0 18 36\n"
                                     "OutlineNodeUnlinked 12 0042\n"
                                     "OutlineNode 0 0043 1 595.276 3e-05\n";
    EXPECT_EQ(LinksOf(package.Bytes(), false), withoutLinks);
    EXPECT_EQ(LinksOf(package.Bytes()), withoutLinks +
                                            "InternalLink 0 168 42 174 36 1 72 36\n"
                                            "Hyperlink 0 75 162 93 186 003a002f002f\n"
                                            "Hyperlink 1 -6 3 -3 0 0061003a002f002f00230061\n");
}

TEST(LinksStructureFile, AnElementAffectsOnlyWhatItEncloses) {
    const std::string doubling = "2,0,0,2,0,0";
    const std::string plainArea = "<Path" + kLink + kSquare + "/>";
    // Each content must yield the plain square and nothing else. A transform that leaked out of
    // its element would give 6 in place of 3, and a link that ended too late would add a record. A
    // transform that is empty or a resource reference counts as none, a path without an area and
    // text without its font give no record, and what stands before damaged markup is kept.
    for (const std::string& content : {
             "<Canvas RenderTransform='" + doubling + "'/>" + plainArea,
             "<Canvas RenderTransform='" + doubling + "'>" + Transform("Canvas", doubling) + "</Canvas>" + plainArea,
             Transform("Canvas", doubling) + plainArea,
             "<Canvas><Canvas.RenderTransform/>" + plainArea + "</Canvas>",
             "<Canvas RenderTransform='{StaticResource m}'>" + plainArea + "</Canvas>",
             "<Canvas" + kLink + "><Canvas FixedPage.NavigateUri='#'></Canvas><Path" + kSquare + "/></Canvas><Path" +
                 kSquare + "/>",
             "<Path" + kLink + kSquare + "><Path.Fill><Path>" + Transform("Path", doubling) +
                 "</Path></Path.Fill></Path>",
             "<Path" + kLink + " Data='M 0,0 H 4'/><Path" + kLink + "><Path.Data/></Path>" + LinkedText() + plainArea,
             plainArea + "<damaged <Path" + kLink + kSquare + "/>",
         })
        EXPECT_EQ(LinksOf(XpsPackage{{content}}.Bytes()), kBlankPage + "Hyperlink 0 0 3 3 0 003a002f002f\n") << content;
}

TEST(LinksStructureFile, LongPartsAreReadWholeInEveryEncoding) {
    std::string content;
    std::string expected = kBlankPage;
    for (int count = 0; count < 3000; ++count) {
        content += "<Path FixedPage.NavigateUri='://\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80'" + kSquare + "/><!--c-->\r\n";
        expected += "Hyperlink 0 0 3 3 0 003a002f002f00e920acd83dde00\n";
    }
    const auto utf16 = [&](const std::wstring& start, bool bigEndian) {
        std::string bytes;
        // Words writes the high byte first, so little-endian text needs the two bytes swapped. Of
        // 0xFEFF the swap leaves 0xFFFE in the low 16 bits, which are the ones written.
        for (const int unit : start + Wide(PageMarkup(content)))
            bytes += Words({bigEndian ? unit : unit << 8 | unit >> 8});
        return bytes;
    };
    // A mismatch prints only the first eight bytes of the page, not thousands of records.
    for (const std::string& page : {PageMarkup(content), utf16(L"", false), utf16(L"\uFEFF", true),
                                    utf16(L"\uFEFF<?xml version='1.0' encoding='UTF-16'?>\r\n", false)})
        EXPECT_TRUE(LinksOf(PackageWith(kPagePart, page)) == expected) << testing::PrintToString(page.substr(0, 8));
}

TEST(LinksStructureFile, APartMayBreakOffAnywhere) {
    const std::string link = "<Path" + kLink + kSquare + "/>";
    const std::string page = "<?xml version='1.0'?><FixedPage><!-- c --><a>\xC3\xA9&amp;<![CDATA[x]]></a>" + link + " ";
    // One page for each length: page n, counted from 0, holds the first n bytes. The space at the
    // end of the markup makes the longest of them stop right after the complete link.
    XpsPackage package{std::vector<std::string>(page.size())};
    for (std::size_t length = 0; length < page.size(); ++length)
        package["Documents/1/Pages/" + std::to_string(length + 1) + ".fpage"].data = page.substr(0, length);

    const std::string last = std::to_string(page.size() - 1);
    // Links follow after all page sizes. The hyperlink of the last page directly behind its size
    // therefore shows that no shorter prefix gave one.
    EXPECT_THAT(LinksOf(package.Bytes()),
                testing::EndsWith("PageSize " + last + " 0 0\nHyperlink " + last + " 0 3 3 0 003a002f002f\n"));
}

TEST(LinksStructureFile, FollowsTheLayoutOfAPrintDriver) {
    XpsPackage package{{}};
    package.Remove("FixedDocSeq.fdseq");
    package["FixedDocumentSequence.fdseq"].data = "<FixedDocumentSequence><DocumentReference Source='" + kDocumentPart +
                                                  "'/><DocumentReference Source='/other'/></FixedDocumentSequence>";
    package[kDocumentPart].data =
        "<FixedDocument><PageContent/><PageContent Source='/P/12.fpage'/><PageContent Source='../../P/12.fpage'/>"
        "<PageContent Source='missing.fpage'/></FixedDocument>";
    package["/P/12.fpage"].data = PageMarkup("<Path Name='a' Data='M 4,8'/>");
    package.SetOutline("<OutlineEntry OutlineLevel='1' Description='A' OutlineTarget='#a'/>",
                       "/Documents/1/Structure/DocStructure.struct");
    // A PageContent without a Source gets no page number, and a second reference to one part makes
    // a second page. A page part that is missing still counts, with the size 0 0, while the
    // missing document /other adds nothing.
    EXPECT_EQ(LinksOf(package.Bytes()), kBlankPage + "PageSize 1 612 792\nPageSize 2 0 0\nOutlineNode 1 0041 0 3 6\n");
}

TEST(LinksStructureFile, ReadsAPrintDriversLayoutAsItsOwnRelationshipsAndNamesTellIt) {
    const std::string cover = "<Path" + kLink + kSquare + "/>";
    const std::string text = "<Path Name='a' Data='M 4,8'/>";
    const auto linkedText = [](const std::string& fontUri) {
        return "<Glyphs" + kLink + " FontUri='" + fontUri +
               "' FontRenderingEmSize='16' OriginX='40' OriginY='100' UnicodeString='AB'/>";
    };
    const std::string outline = "<OutlineEntry OutlineLevel='1' Description='A' OutlineTarget='#a'/>";
    XpsPackage usual{{cover, text + linkedText("/" + kFontPart)}};
    usual[kFontPart].data = Obfuscated(BuildFont(TinyFont()));
    usual.SetOutline(outline);

    // The sequence is named only by the package's relationships, names count from the part that holds them, and the
    // pages carry no number.
    const std::string guid = kFontPart.substr(kFontPart.find('/') + 1);
    XpsPackage driver{{}};
    for (const std::string name : {"FixedDocSeq.fdseq", kDocumentPart.c_str(), "_rels/.rels"}) driver.Remove(name);
    driver["_rels/.rels"].data =
        "<Relationships><Relationship Type='http://schemas.microsoft.com/xps/2005/06/fixedrepresentation' "
        "Target='Job/Job.fdseq'/></Relationships>";
    driver["Job/Job.fdseq"].data =
        "<FixedDocumentSequence><DocumentReference Source='Doc/FixedDocument.fdoc'/>"
        "</FixedDocumentSequence>";
    driver["Job/Doc/FixedDocument.fdoc"].data =
        "<FixedDocument><PageContent Source='Pages/cover.fpage'/><PageContent Source='Pages/text.fpage'/>"
        "</FixedDocument>";
    driver["Job/Doc/Pages/cover.fpage"].data = PageMarkup(cover);
    driver["Job/Doc/Pages/text.fpage"].data = PageMarkup(text + linkedText("../Fonts/" + guid));
    driver["Job/Doc/Fonts/" + guid].data = Obfuscated(BuildFont(TinyFont()));
    // The target counts from the folder of FixedDocument.fdoc, not from the _rels folder that
    // holds this part.
    driver["Job/Doc/_rels/FixedDocument.fdoc.rels"].data =
        "<Relationships><Relationship Type='http://schemas.microsoft.com/xps/2005/06/documentstructure' "
        "Target='Structure/Outline.struct'/></Relationships>";
    driver["Job/Doc/Structure/Outline.struct"].data = "<DocumentStructure>" + outline + "</DocumentStructure>";

    const std::string expected = LinksOf(usual.Bytes());
    // Equal outputs would prove little if both lacked the records, so the outline node and the
    // links of both pages are required first. The link on page 1 is text and needs its font to
    // have been found.
    EXPECT_THAT(expected, testing::HasSubstr("\nOutlineNode 1 0041 1 3 6\nHyperlink 0 0 3 3 0 "));
    EXPECT_THAT(expected, testing::HasSubstr("\nHyperlink 1 "));
    EXPECT_EQ(LinksOf(driver.Bytes()), expected);
}

TEST(LinksStructureFile, APartStoredAsPiecesIsJoinedInTheirOrder) {
    XpsPackage package{{"<Path" + kLink + kSquare + "/>"}};
    package[kFontPart].data = Obfuscated(BuildFont(TinyFont()));
    const std::string whole = LinksOf(package.Bytes());
    ASSERT_THAT(whole, testing::HasSubstr("\nHyperlink 0 0 3 3 0 003a002f002f\n"));
    // A piece that the central directory lists, but whose own header is damaged.
    std::string damaged = InPieces(package, kPagePart, {0, 1, 2});
    // A local header has 30 fixed bytes before the name. The first match for the name is in that
    // header, as the central directory stands at the end of the archive, so the X lands on the P
    // of its signature.
    constexpr std::size_t kLocalHeaderSize = 30;
    damaged[damaged.find(kPagePart + "/[1].piece") - kLocalHeaderSize] = 'X';

    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"in order", InPieces(package, kPagePart, {0, 1, 2}), whole},
        {"out of order", InPieces(package, kPagePart, {2, 0, 1}), whole},
        {"one piece", InPieces(package, kPagePart, {0}), whole},
        {"font", InPieces(package, kFontPart, {1, 0, 3, 2}), whole},
        {"content types", InPieces(package, "[Content_Types].xml", {0, 1}), whole},
        {"missing", InPieces(package, kPagePart, {0, 2}), "Piece of a part missing"},
        {"damaged", damaged, "Piece of a part missing"},
        {"no last", InPieces(package, kPagePart, {1, 0}, "docProps/other.xml", false), "Piece of a part missing"},
        {"repeated", InPieces(package, kPagePart, {0, 1, 1, 2}), "Piece of a part repeated"},
        {"after the last", InPieces(package, kPagePart, {0, 1}, kPagePart + "/[2].piece"),
         "Piece of a part after its last"},
    };
    for (const auto& [what, bytes, outcome] : cases) EXPECT_EQ(LinksOf(bytes), outcome) << what;
}

TEST(LinksStructureFile, APackageThatWouldFillTheDiskIsRefusedAndLeavesNothing) {
    const std::string font = BuildFont(TinyFont());
    FontTables huge = TinyFont();
    huge["glyf"] = std::string(std::size_t{65} << 20, '\0');
    XpsPackage hugeFont{{""}};
    hugeFont["a.ttf"].data = BuildFont(huge);
    // Stored noise makes the package larger and with it the disk space it may take, so that the
    // bound on a font is met first.
    hugeFont["noise"] = {.name = "noise", .data = Noise(400'000), .deflated = false};

    std::string links;
    for (int link = 0; link < 1000; ++link) links += "<Path" + kLink + kSquare + "/>";
    XpsPackage manyLinks{{links}};
    std::string references;
    // 1000 links on a page named 3000 times make three million records of more than 30 bytes, from
    // a package that itself stays small.
    for (int page = 0; page < 3000; ++page) references += "<PageContent Source='Pages/1.fpage'/>";
    manyLinks[kDocumentPart].data = "<FixedDocument>" + references + "</FixedDocument>";

    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"a page of links named again and again", manyLinks.Bytes(), "Package would take too much disk"},
        {"entries on one stream", OverlappingEntries(std::string(1 << 20, 'x'), 300),
         "Package would take too much disk"},
        {"one deflated entry", PackageWith("big", std::string(std::size_t{70} << 20, ' ')),
         "Package would take too much disk"},
        {"huge font", hugeFont.Bytes(), "Font too large"},
    };
    // Only the start of what was written, which would be too much to show.
    for (const auto& [what, bytes, outcome] : cases) EXPECT_EQ(LinksOf(bytes).substr(0, 200), outcome) << what;
}

TEST(LinksStructureFile, APackageOverItsBoundsIsRefusedBeforeAnythingIsUnpacked) {
    XpsPackage overTheTotal{{""}};
    overTheTotal["claim"] = {.name = "claim", .data = "x", .claimedSize = 64u << 20};
    XpsPackage piecesOverAPart{{""}};
    // Room for all that the pieces claim, as the package is large.
    piecesOverAPart["noise"] = {.name = "noise", .data = Noise(std::size_t{7} << 20), .deflated = false};
    for (const std::string piece : {"/[0].piece", "/[1].last.piece"})
        piecesOverAPart[kFontPart + piece] = {.name = kFontPart + piece, .data = "x", .claimedSize = 600u << 20};

    const std::pair<const char*, const XpsPackage&> cases[] = {
        {"claims past the total", overTheTotal},
        {"two pieces past the bound of a part", piecesOverAPart},
    };
    for (const auto& [what, package] : cases) {
        SCOPED_TRACE(what);
        const std::wstring input = WriteTestFile(L"input.xps", package.Bytes());
        bool unpacked = false;
        // The watch is asked while the package is read, and returning true lets the work go on.
        // Each time it looks whether anything lies in the unpacking folder; checking after the
        // call would not do, as the folder has to be gone by then.
        const ReadingWatch watch{[&] {
            unpacked = unpacked || !ListFolder(GetWorkingFolder() + kUid).empty();
            return true;
        }};
        EXPECT_THROW(CreateLinksStructureFile({}, input, kUid, true, watch), PackageTooLarge);
        EXPECT_FALSE(unpacked);
        EXPECT_THAT(ListFolder(GetWorkingFolder()), IsEmpty());
    }
}

TEST(LinksStructureFile, GivesUpAsSoonAsItIsNoLongerWanted) {
    const std::wstring input = WriteTestFile(L"input.xps", XpsPackage::WithTextPages(3).Bytes());
    int checks = 0;
    // A first run that is never stopped counts how often the watch is asked, and its result is
    // deleted to leave the folder empty.
    DeleteFileW(CreateLinksStructureFile({}, input, kUid, true, ReadingWatch{[&] { return ++checks > 0; }}).c_str());
    // Stops at the first check, at two in between and at the last. With 10 checks, wanted is 0, 3,
    // 6 and 9, and the watch says yes that many times before its first no.
    for (const int wanted : {0, checks / 3, 2 * checks / 3, checks - 1}) {
        int left = wanted;
        EXPECT_THROW(CreateLinksStructureFile({}, input, kUid, true, ReadingWatch{[&] { return left-- > 0; }}),
                     ReadingAbandoned)
            << wanted << " of " << checks;
        EXPECT_THAT(ListFolder(GetWorkingFolder()), IsEmpty());
    }
}

TEST(LinksStructureFile, TextIsMeasuredOnlyInFontsOfTheObfuscatedType) {
    XpsPackage package{{LinkedText()}};
    package[kFontPart].data = Obfuscated(BuildFont(TinyFont()));
    EXPECT_THAT(LinksOf(package.Bytes()), testing::HasSubstr("Hyperlink"));
    std::string& types = package["[Content_Types].xml"].data;
    types.insert(types.find("</Types>"), "<Override PartName='/" + kFontPart + "' ContentType='font/ttf'/>");
    EXPECT_THAT(LinksOf(package.Bytes()), testing::EndsWith("PageSize 0 612 792\n"));
}

TEST(LinksStructureFile, ADamagedPackageHasADefiniteOutcome) {
    const std::string whole = XpsPackage{{""}}.Bytes();
    XpsPackage badChecksum{{""}};
    badChecksum[kPagePart].wrongChecksum = true;
    const std::string font = BuildFont(TinyFont());
    const std::string pageWithoutSize = kHeader + "PageSize 0 0 0\n";

    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"empty", "", kNoFile},
        {"not a zip", "%PDF-1.7 and more", kNoFile},
        {"truncated", whole.substr(0, whole.size() - 30), kNoFile},
        {"other sequence",
         PackageWith("FixedDocSeq.fdseq", "<X><DocumentReference Source='" + kDocumentPart + "'/></X>"), kNoFile},
        {"other document", PackageWith(kDocumentPart, "<X/>"), kNoFile},
        {"no pages", XpsPackage{{}}.Bytes(), kHeader},
        {"other page", PackageWith(kPagePart, "<X>" + PageMarkup("") + "</X>"), pageWithoutSize},
        {"checksum", badChecksum.Bytes(), pageWithoutSize},
        {"content types", PackageWith("[Content_Types].xml", "\xFF\xFE<"), kBlankPage},
        {"empty font", PackageWith(kFontPart, ""), kBlankPage},
        {"cut font", PackageWith("a.ttf", font.substr(0, font.size() - 1)), kBlankPage},
        {"collection", PackageWith("a.ttf", "ttcf" + font.substr(4)), kBlankPage},
        {"upper-case extension", PackageWith("a.TTF", font), kBlankPage},
        {"forged record", PackageWith("a.ttf", FontNamed(NameTable({{1, 0, 0, "A b\r\nTitle\x7F\xE9"}}))),
         kHeader + "TTF AbTitle ZnlsZ2Z5bGc\nPageSize 0 612 792\n"},
        {"name table", PackageWith("a.ttf", FontNamed(Words({2, 0, 6}))), "Invalid TTF name table format"},
        {"short font", PackageWith(kFontPart, font.substr(0, 31)), "Invalid font"},
        {"short key", PackageWith("a.odttf", font), "Obfuscated font component name too short"},
        {"bad key", PackageWith(std::string(36, 'g') + ".odttf", font), "Invalid hex digit"},
    };
    for (const auto& [what, package, outcome] : cases) EXPECT_EQ(LinksOf(package), outcome) << what;
}

TEST(LinksStructureFile, NothingOutsideThePackageIsReadOrWritten) {
    // Sound parts lie in wait at the root of the drive.
    const std::string fontName = kFontPart.substr(kFontPart.find('/') + 1);
    const std::pair<std::string, std::string> outside[] = {
        {"1.fpage", PageMarkup("")},
        {"1.fdoc", DocumentOf("/" + kPagePart)},
        {"1.struct", "<OutlineEntry OutlineLevel='1' Description='A' OutlineTarget='a'/>"},
        {fontName, Obfuscated(BuildFont(TinyFont()))},
    };
    // Were any of these read, the outcome would change: a page size of 612 792 in place of 0 0, an
    // outline node, a hyperlink with a measured width or a file where there should be none.
    for (const auto& [name, data] : outside) ASSERT_TRUE(standin::WriteWholeFile(L"C:\\" + Wide(name), data));

    std::string upwards;
    for (int level = 0; level < 16; ++level) upwards += "../";
    for (const std::string& root : {upwards, "/" + upwards, std::string{"C:\\"}, std::string{"\\\\?\\C:\\"}}) {
        SCOPED_TRACE(root);
        XpsPackage package{{LinkedText(root + fontName)}};
        package.SetOutline("", root + "1.struct");
        package[root + "written"].data = package["a/" + root + "written"].data = "text";
        // Only the link and the outline are lost; the package's own page is still read.
        EXPECT_EQ(LinksOf(package.Bytes()), kBlankPage);
        EXPECT_EQ(LinksOf(PackageWith(kDocumentPart, DocumentOf(root + "1.fpage"))), kHeader + "PageSize 0 0 0\n");
        EXPECT_EQ(LinksOf(PackageWith("FixedDocSeq.fdseq",
                                      "<FixedDocumentSequence><DocumentReference Source='" + root + "1.fdoc'/>")),
                  kNoFile);
    }
    EXPECT_FALSE(Exists(L"C:\\written"));
}

TEST(LinksStructureFile, AFileThatCannotBeCreatedGivesTheEmptyPath) {
    const std::wstring input = WriteTestFile(L"input.xps", XpsPackage{{""}}.Bytes());
    // A folder with the name of the result keeps the file from being created. It must be all that
    // is left afterwards.
    ASSERT_TRUE(CreateDirectoryW((GetWorkingFolder() + kUid + L".links").c_str(), nullptr));
    EXPECT_EQ(CreateLinksStructureFile({}, input, kUid, true), L"");
    EXPECT_THAT(ListFolder(GetWorkingFolder()), ElementsAre(kUid + L".links"));
}

TEST(LinksStructureFile, AFullDiskGivesTheEmptyPath) {
    const std::string path = standin::LinuxPath(GetWorkingFolder() + kUid + L".links");
    // /dev/full can be opened, but each write to it fails for want of space. The link makes the
    // result file lead there, so the failure comes in writing, not in creating.
    ASSERT_EQ(standin::RunTool({"ln", "-s", "/dev/full", path}).exitCode, 0);
    EXPECT_EQ(CreateLinksStructureFile({}, WriteTestFile(L"input.xps", XpsPackage{{""}}.Bytes()), kUid, true), L"");
}

}  // namespace
}  // namespace zav::ornivex::printer::test
