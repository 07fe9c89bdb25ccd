/*
 * Lets the operator tick the colour and size variants of one product and carries the difference
 * into the caller's data sets. LoadDeltaData fills two grids of the same shape: the visible one
 * takes the clicks and keys, the hidden one keeps the ticks as loaded. On 确定, BitBtn1Click
 * compares the two cell by cell, so a variant whose tick did not change causes no insert or
 * delete. The inputs must be set and LoadDeltaData run first, since it also sets the number from
 * which added lines count on.
 */
#include "UProductSelect.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/StringGrid.h"

#include "MusterFreightLines.h"
#include "TransferHelpers_p.h"

namespace {

// The mark is the state itself, not just its display: an empty cell means not ticked, and both
// grids must hold the same text for a variant to count as unchanged.
const QString Tick = QStringLiteral("√");

// The trimmed GGMC of the row whose GGDM is the code. An inactive cache gives an empty name, which
// leaves a header blank but loses no code, because the other grid holds the code for the same row
// or column.
QString nameOf(kv::DataSet& cache, const QString& code)
{
    if (!cache.isActive())
        return QString();
    return cache.lookup(QStringLiteral("GGDM"), {code}, QStringLiteral("GGMC")).toString().trimmed();
}

} // namespace

TFrmProductSelect::TFrmProductSelect()
{
    setObjectName(QStringLiteral("FrmProductSelect"));
    setCaption(QStringLiteral("商品选择"));
    resize(560, 360);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    cds_spgg1 = set("cds_spgg1");
    cds_spgg2 = set("cds_spgg2");
    guige1 = set("guige1");
    guige2 = set("guige2");
    LoadCacheTable(*guige1, QStringLiteral("guige1"), QStringLiteral("sum_guige1内存表加载"));
    LoadCacheTable(*guige2, QStringLiteral("guige2"), QStringLiteral("sum_guige2内存表加载"));

    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new kv::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setDefaultColWidth(48);
    StringGrid1->setEditable(false);
    layout->addWidget(StringGrid1, 1);
    // Besides the loaded ticks, this grid's top row is the one place where a column's size code
    // can be read, as the visible grid shows size names there.
    StringGrid2 = new kv::StringGrid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->hide();
    for (const char* note : {"注：【√】表示对应的颜色尺码已确定调货；快捷键 【’】即逗号键或鼠标单击。",
                             "当没选择时，按快捷键 【’】就可以选择；当选择时按快捷键 【’】可撤消选择。"}) {
        auto* label = new QLabel(QString::fromUtf8(note), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    setButtonModalResult(BitBtn2, kv::mrCancel);
    kv::connect(BitBtn1, &QPushButton::clicked, this, [this] {
        kv::guard([this] { BitBtn1Click(); });
        setModalResult(kv::mrOk);
    });
    // The signal gives the row first, while toggle and the grid's cell calls take the column
    // first, hence the swap.
    kv::connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int row, int col) { toggle(col, row); });
    StringGrid1->setKeyFilter([this](QKeyEvent& event) {
        const int col = StringGrid1->currentColumn();
        const int row = StringGrid1->currentRow();
        if (event.key() == Qt::Key_Apostrophe) {
            toggle(col, row);
            return false;
        }
        // Enter walks the matrix to the right, then to the first size of the next colour, and
        // presses 确定 on the last cell. With 3 colours and 4 sizes, Enter at row 1, column 4 goes
        // to row 2, column 1, and at row 3, column 4 it clicks the button.
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            if (row == StringGrid1->rowCount() - 1 && col == StringGrid1->colCount() - 1)
                BitBtn1->click();
            else if (col < StringGrid1->colCount() - 1)
                StringGrid1->setCurrentCell(row, col + 1);
            else
                StringGrid1->setCurrentCell(row + 1, 1);
            return false;
        }
        return true;
    });
}

TFrmProductSelect::~TFrmProductSelect() = default;

void TFrmProductSelect::doShow() { StringGrid1->setFocus(); }

// Flips one variant. Row 0 and column 0 hold the headers and must never take a tick; the test also
// drops the -1 that stands for no current cell.
void TFrmProductSelect::toggle(int col, int row)
{
    if (col < 1 || row < 1 || col >= StringGrid1->colCount() || row >= StringGrid1->rowCount())
        return;
    StringGrid1->setCell(col, row, StringGrid1->cell(col, row).isEmpty() ? Tick : QString());
    paintCell(col, row);
}

// The colour follows the cell's text, so this must run after the text is set. QTableWidget takes
// the row first and returns null for a cell without an item; an empty brush brings back the
// default background.
void TFrmProductSelect::paintCell(int col, int row)
{
    if (QTableWidgetItem* item = StringGrid1->item(row, col))
        item->setBackground(StringGrid1->cell(col, row).isEmpty() ? QBrush() : QBrush(QColor(166, 158, 89)));
}

// The matrix of the product's colours and sizes, the document's lines of it ticked.
void TFrmProductSelect::LoadDeltaData()
{
    // Both grids shrink to one header and one body line each way, so nothing of a product loaded
    // earlier stays behind, and they grow again in step below.
    for (kv::StringGrid* grid : {StringGrid1, StringGrid2}) {
        grid->clearCells();
        grid->setRowCount(2);
        grid->setColCount(2);
        grid->setColWidth(0, 40);
    }
    const QString code = ProductCode.trimmed();
    GetBasalDataWhere(*cds_spgg1, QStringLiteral(" spdm,ggdm "), QStringLiteral(" SPGuige1 "),
                      QStringLiteral(" spdm=") + quotedSql(code));
    GetBasalDataWhere(*cds_spgg2, QStringLiteral(" spdm,ggdm "), QStringLiteral(" SPGuige2 "),
                      QStringLiteral(" spdm=") + quotedSql(code) + QStringLiteral(" order by ggdm"));
    // Body rows start at 1, under the header. Three colours take both grids from 2 rows to 4.
    int row = 1;
    for (cds_spgg1->first(); !cds_spgg1->eof(); cds_spgg1->next(), ++row) {
        for (kv::StringGrid* grid : {StringGrid1, StringGrid2})
            if (row >= grid->rowCount())
                grid->setRowCount(row + 1);
        // The visible grid gets the colour code and the hidden one its name; for the sizes below
        // it is the other way round. Code that needs a variant's codes therefore reads the colour
        // from StringGrid1 and the size from StringGrid2.
        const QString colour = text(*cds_spgg1, "ggdm");
        StringGrid1->setCell(0, row, colour);
        StringGrid2->setCell(0, row, nameOf(*guige1, colour));
    }
    int col = 1;
    for (cds_spgg2->first(); !cds_spgg2->eof(); cds_spgg2->next(), ++col) {
        for (kv::StringGrid* grid : {StringGrid1, StringGrid2})
            if (col >= grid->colCount())
                grid->setColCount(col + 1);
        const QString size = text(*cds_spgg2, "ggdm");
        StringGrid2->setCell(col, 0, size);
        StringGrid1->setCell(col, 0, nameOf(*guige2, size));
    }
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        for (int c = 1; c < StringGrid1->colCount(); ++c) {
            StringGrid1->setCell(c, r, QString());
            StringGrid2->setCell(c, r, QString());
        }
    // These values stand when there is no open set of product lines: no line of the product is
    // known and the first added one gets number 1001.
    m_hasLines = false;
    m_base = 1000;
    if (!ProductLines || !ProductLines->isActive())
        return;
    kv::DataSet& lines = *ProductLines;
    // The loop below goes by record number and has to see every line, so the filter goes off
    // first; it is not set again here.
    lines.setFiltered(false);
    m_base = LineNumberBase(lines, code);
    for (int r = 0; r < lines.recordCount(); ++r) {
        lines.setRecNo(r);
        if (text(lines, "ProductID") != code)
            continue;
        m_hasLines = true;
        // The codes are matched against the grid that holds them, colours in StringGrid1 and sizes
        // in StringGrid2.
        int colourRow = -1;
        int sizeCol = -1;
        for (int i = 1; i < StringGrid1->rowCount(); ++i)
            if (StringGrid1->cell(0, i) == text(lines, "spproperty1"))
                colourRow = i;
        for (int j = 1; j < StringGrid2->colCount(); ++j)
            if (StringGrid2->cell(j, 0) == text(lines, "spproperty2"))
                sizeCol = j;
        // A line whose colour or size is not among the product's own has no cell. It shows no
        // tick, and 确定 therefore neither deletes nor changes it.
        if (colourRow < 0 || sizeCol < 0)
            continue;
        // Ticked in both grids, so the variant counts as changed only once the operator removes
        // the tick.
        StringGrid1->setCell(sizeCol, colourRow, Tick);
        StringGrid2->setCell(sizeCol, colourRow, Tick);
        paintCell(sizeCol, colourRow);
    }
    lines.first();
}

// Appends the variant of one cell as a product line. The number is raised before use, so with a
// base of 1000 the first new line gets 1001 and the next 1002.
void TFrmProductSelect::addLine(int col, int row)
{
    kv::DataSet& lines = *ProductLines;
    lines.append();
    lines.fieldByName(u"spxh").setInteger(++m_base);
    lines.fieldByName(u"ProductID").setString(ProductCode.trimmed());
    lines.fieldByName(u"spproperty1").setString(StringGrid1->cell(0, row));
    lines.fieldByName(u"spproperty2").setString(StringGrid2->cell(col, 0));
    lines.fieldByName(u"productsave").setString(QStringLiteral("0"));
    lines.post();
}

// Removed variants that have receiving warehouses are named and asked for first; with no tick at all
// nothing changes.
void TFrmProductSelect::BitBtn1Click()
{
    if (!ProductLines || !InLines || !OutLines || !ProductLines->isActive())
        return;
    const QString code = ProductCode.trimmed();
    QStringList messages;
    QStringList keys;
    bool anyTicked = false;
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        for (int c = 1; c < StringGrid1->colCount(); ++c) {
            const QString now = StringGrid1->cell(c, r);
            anyTicked = anyTicked || !now.isEmpty();
            // Past this test the cell is empty now but was ticked when loaded, so what remains are
            // the removed variants.
            if (!now.isEmpty() || now == StringGrid2->cell(c, r))
                continue;
            const QString colour = StringGrid1->cell(0, r);
            const QString size = StringGrid2->cell(c, 0);
            if (musterfreight::locateRow(*InLines,
                                         {{"ProductID", code}, {"SpProperty1", colour}, {"SpProperty2", size}})) {
                messages << QStringLiteral("颜色") + colour + QStringLiteral("尺码") + size;
                // The tab keeps the two codes apart: colour 1 with size 12 and colour 11 with size
                // 2 would otherwise give the same key.
                keys << colour + QLatin1Char('\t') + size;
            }
        }
    if (!anyTicked)
        return;
    if (!messages.isEmpty()
        && kv::messageDlg(QStringLiteral("删除的商品") + messages.join(QStringLiteral("、"))
                              + QStringLiteral("存在调货信息，如继续相应的调货信息将被删除，请您确认是否继续？"),
                          kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
               != kv::mrYes)
        return;
    // Rows change only from here on, after the tick test and the question, so returning earlier
    // leaves the caller's sets as they were.
    kv::DataSet& lines = *ProductLines;
    lines.setFiltered(false);
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        for (int c = 1; c < StringGrid1->colCount(); ++c) {
            const QString now = StringGrid1->cell(c, r);
            const QString before = StringGrid2->cell(c, r);
            if (now == before)
                continue;
            // The cell differs from its loaded state, so an empty loaded cell means a new tick and
            // anything else a removed one.
            if (!m_hasLines || before.isEmpty()) {
                addLine(c, r);
                continue;
            }
            const QString colour = StringGrid1->cell(0, r);
            const QString size = StringGrid2->cell(c, 0);
            const musterfreight::Match variant = {{"ProductID", code}, {"SpProperty1", colour}, {"SpProperty2", size}};
            // Only variants found in the transfer-in rows were named in the question, and the key
            // list carries that finding over to this second pass.
            if (keys.contains(colour + QLatin1Char('\t') + size)) {
                musterfreight::deleteRows(*InLines, variant);
                musterfreight::deleteRows(*OutLines, variant);
            }
            musterfreight::deleteRows(lines, variant);
        }
    lines.setFiltered(false);
}
