#pragma once
// A report in two forms.
//
// The definition (what the program knows before it sees a calculation):
// bands of rows of cells, positions in millimetres from the left margin,
// fonts, fills and frames, and the names of the fields and variables a cell
// prints. Both reports are such data (reportdefinitions.cpp).
//
// The laid-out report (what one calculation gives): A4 pages of positioned
// boxes, each a single line of text, a filled rectangle or a frame. The
// painters draw these boxes as they are; the golden tests compare them.

#include <QList>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace report {

// ---- page geometry (millimetres) -------------------------------------------

inline constexpr double kPageWidth = 210;
inline constexpr double kPageHeight = 297;
inline constexpr double kMargin = 10;
inline constexpr double kPrintableWidth = kPageWidth - 2 * kMargin; // 190

inline constexpr QRgb kTitleGrey = 0xff808080;
inline constexpr QRgb kInfoBackground = 0xffffffe1; // the pale yellow of tool tips
inline constexpr QRgb kOddRecord = 0xfff0f0f0;
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;

struct TextStyle {
    double points = 10;
    bool bold = false;
    bool alignRight = false;
    bool centred = false;
    QRgb color = kBlack;
};

// ---- definitions ---------------------------------------------------------

// One cell of a row: a fixed text, then the value of `field` (a field of the
// band's data set, in record bands) and of `variable` (a report variable),
// wrapped to the cell's width. `showIf` names a report flag: the cell prints
// only when that flag is true.
struct Cell {
    double x = 0; // from the left margin
    double width = 0;
    QString text;
    QString field;
    QString variable;
    TextStyle style;
    QString showIf;
};

// A row is as tall as its tallest cell; a row whose cells are all hidden
// takes no room.
struct Row {
    QList<Cell> cells;
};

struct Band {
    QList<Row> rows;
    QRgb fill = 0;         // 0: no fill
    bool frame = false;    // a border on all four sides
    bool shadeOdd = false; // records 1, 3, 5 … on kOddRecord
    double gapAfter = 0;   // empty room below the band
    bool flows = false;    // may break between its lines at any page end
    bool isEmpty() const { return rows.isEmpty(); }
};

// A list: caption, column headers, one record band per record of the data
// set, footer. It prints only when `flag` is empty or true. When the records
// or the footer go on over a page break, the caption and the headers are
// repeated. A list without a data set is a caption over a block of text.
struct ListDef {
    QString flag;
    QString dataSet;
    Band caption;
    Band header;
    Band record;
    Band footer;
};

// A page of the definition: its lists start on a new sheet (unless it goes
// on below what printed before it). The group prints when any of its lists
// prints.
struct GroupDef {
    QList<ListDef> lists;
    bool followsOn = false; // continues the sheet before it instead of starting one
};

struct ReportDef {
    QString name;
    QList<Band> title; // heads the first printed sheet
    QList<GroupDef> groups;
    bool pageFrame = false; // a frame line round the printable area
};

// What the definitions read: the report's data sets, variables and flags
// (the value providers of the two reports).
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual int recordCount(const QString& dataSet) const = 0;
    // Empty for an unknown field or a record out of range.
    virtual QString fieldValue(const QString& dataSet, const QString& field, int record) const = 0;
    virtual QString variable(const QString& name) const = 0;
    virtual bool flag(const QString& name) const = 0;
    // Lines printed under a list, after its footer: the notes of the rows
    // whose amounts rest on a figure that was not verified. None by default.
    virtual QStringList notes(const QString& dataSet) const
    {
        Q_UNUSED(dataSet);
        return {};
    }
};

// ---- laid-out report -----------------------------------------------------

struct Box {
    enum Kind { Text, Fill, Frame };
    Kind kind = Text;
    QRectF rect; // millimetres from the sheet's top left corner
    QString text;
    TextStyle style;
    QRgb color = 0; // fill colour
};

struct Page {
    QList<Box> boxes;
};

// The records of one printed list, for the spreadsheet and text exports.
struct RecordTable {
    QString caption;
    QStringList headers;
    QStringList fields;   // the data set's field of each column
    QList<double> widths; // each column's printed width in millimetres
    QList<QStringList> rows;
    // The footer's lines as printed, a label with its amount each:
    // "Suma: 8 160,00", "Celková suma úroků: 1 158,25".
    QStringList sums;
    QStringList notes; // printed under the table, one a line
};

// A printed list without records: its caption over a block of text (the
// interest report's account).
struct TextBlock {
    QString caption;
    QString text;
};

struct LaidOutReport {
    QString title; // the window title of the preview
    QList<Page> pages;
    QList<RecordTable> tables;
    QList<TextBlock> texts;
    // The calculation's client and description, for the exports' summary and
    // the file names the dialogs propose; the printed pages show what their
    // definition prints.
    QString client;
    QString matter;
    // Why the report is not printed at all (a sum that is not whole); said
    // instead of the preview. Such a report has no pages.
    QString refusal;
    bool isEmpty() const { return pages.isEmpty(); }
};

} // namespace report
