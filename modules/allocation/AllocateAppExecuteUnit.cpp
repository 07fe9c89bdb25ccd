/*
 * Lets the user spread an application's quantities over the shops that have stock, and sends the
 * choice to the server. TakeLines() and the three codes must be set before the dialog is shown.
 * The find button fills ASG from a stored procedure, a double-click marks a row and its quantity,
 * and the execute button turns the marked rows into one text for a second procedure. ASG's cells
 * are themselves the state: Chosen and Taken are set and cleared together, and later steps read
 * codes and quantities back out of the cell texts.
 */
#include "AllocateAppExecuteUnit.h"

#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MergedCellGrid.h"

#include "AllocationMessages_p.h"

namespace {

// The order matters: mergeColumns() merges Product to Area, and ASGDblClickCell() ignores whatever
// lies before Chosen. Column 0 is the narrow fixed one, so Columns comes to 10, the full width
// including it.
enum Column { Product = 1, Colour, Size, Applied, Area, Chosen, Shop, Usable, Taken, Columns };

// "code_name".
QString codeAndName(const QString& code, const QString& name) { return code + QStringLiteral("_") + name; }

// Takes the text before the first underscore, "01_Red" giving "01". A code that held an underscore
// itself would be cut short.
QString codeOf(const QString& cell) { return cell.section(QLatin1Char('_'), 0, 0); }

} // namespace

TAllocateAppExecute::TAllocateAppExecute()
{
    setObjectName(QStringLiteral("AllocateAppExecute"));
    setCaption(QStringLiteral("调拨申请执行"));
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    CDS_ProductStock = new kv::DataSet(QStringLiteral("CDS_ProductStock"), this);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("调货商品明细"), this));
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setDataSet(dx_main);
    dx_main->addCalcField(QStringLiteral("sl3"), kv::FieldType::Float);
    // 未调数量: what the application asked for and no allocation has given yet.
    dx_main->setOnCalcFields([](kv::DataSet& lines) {
        lines.fieldByName(u"sl3").setFloat(lines.fieldByName(u"sl").asFloat() - lines.fieldByName(u"sl1").asFloat());
    });
    for (const auto& [field, title, width] :
         {std::tuple{"ProductID", "商品代码", 80}, std::tuple{"ProductName", "商品名称", 100},
          std::tuple{"GG1MC", "颜色名称", 60}, std::tuple{"GG2MC", "尺码名称", 60}, std::tuple{"sl", "申请数", 60}}) {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = QString::fromUtf8(title);
        c.width = width;
        DBGridEh1->addColumn(c);
    }
    left->addWidget(DBGridEh1);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("调货商品商店分布明细"), this));
    ASG = new kv::MergedCellGrid(QStringLiteral("ASG"), this);
    ASG->setColumnCount(Columns);
    ASG->setFixedRows(1);
    ASG->setFixedColumns(1);
    ASG->setColumnWidth(0, 10);
    for (const auto& [col, width] : {std::pair{Product, 100}, std::pair{Colour, 60}, std::pair{Size, 60},
                                     std::pair{Applied, 60}, std::pair{Area, 100}, std::pair{Chosen, 30},
                                     std::pair{Shop, 100}, std::pair{Usable, 60}, std::pair{Taken, 60}})
        ASG->setColumnWidth(col, width);
    resetGrid();
    // Mouse events of a scrolling widget arrive at its viewport, so the filter goes there and not
    // on ASG.
    ASG->viewport()->installEventFilter(this);
    right->addWidget(ASG, 1);
    auto* buttons = new QHBoxLayout;
    // Works through the addresses of the member pointers, so the loop creates the buttons and
    // stores them in the members at once.
    for (const auto& [button, name, caption] :
         {std::tuple{&RzBitBtn2, "RzBitBtn2", "查找库存"}, std::tuple{&RzBitBtn1, "RzBitBtn1", "执行"},
          std::tuple{&RzBitBtn3, "RzBitBtn3", "关闭"}}) {
        *button = new QToolButton(this);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->setText(QString::fromUtf8(caption));
        buttons->addWidget(*button);
    }
    buttons->addStretch();
    right->addLayout(buttons);
    layout->addLayout(right, 3);
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { kv::guard([this] { RzBitBtn2Click(); }); });
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { kv::guard([this] { RzBitBtn1Click(); }); });
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { RzBitBtn3Click(); });
    resize(1000, 560);
}

TAllocateAppExecute::~TAllocateAppExecute() = default;

// Leaves the title row and one empty row. The titles must stand in the order of the Column enum,
// because they are set by index.
void TAllocateAppExecute::resetGrid()
{
    static const char* const titles[] = {"",     "商品代码", "颜色",     "尺码",   "申请数量",
                                         "区域", "状态",     "仓库名称", "可用数", "调货数"};
    ASG->clear();
    ASG->setRowCount(2);
    for (int col = 0; col < Columns; ++col)
        ASG->setCell(0, col, QString::fromUtf8(titles[col]));
}

// Each column is merged on its own, whatever its neighbours do. With A, A, B in rows 1 to 3 and
// the empty row 4, row 3 ends the first run and merges two cells from row 1; row 4 ends the run of
// B, which is a single cell and stays as it is.
void TAllocateAppExecute::mergeColumns()
{
    // Equal neighbours of the product, colour, size, quantity and area columns merged downwards.
    const int last = ASG->rowCount() - 1; // the empty row stays alone
    for (int col = Product; col <= Area; ++col) {
        int start = 1;
        for (int row = 2; row <= last; ++row) {
            // Reaching the last row always ends the run, so a run of empty cells cannot swallow
            // the spare row.
            if (row < last && ASG->cell(row, col) == ASG->cell(start, col))
                continue;
            if (row - start > 1)
                ASG->mergeCells(start, col, row - start, 1);
            start = row;
        }
    }
}

// A double-click on a cell of the stock grid chooses or un-chooses its row.
bool TAllocateAppExecute::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ASG->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The column by the title row's cells, then the row of that column.
        int col = 0;
        // If no title cell lies under the point, col ends at columnCount() and the row search
        // below does not start.
        for (; col < ASG->columnCount(); ++col) {
            const QRect title = ASG->cellRect(0, col);
            if (at.x() >= title.left() && at.x() <= title.right())
                break;
        }
        // A point level with the titles never selects a row, whatever row rectangles may lie
        // there.
        const bool onTitles = at.y() <= ASG->cellRect(0, 0).bottom();
        for (int row = ASG->fixedRows(); !onTitles && col < ASG->columnCount() && row < ASG->rowCount(); ++row)
            if (ASG->cellRect(row, col).contains(at)) {
                kv::guard([&] { ASGDblClickCell(col, row); });
                // The double-click is used up here even when ASGDblClickCell() has ignored the
                // cell.
                return true;
            }
    }
    return kv::Form::eventFilter(watched, event);
}

// Copies the lines into a record set of the dialog's own, so that dx_main can be sorted and moved
// through without touching the caller's data set.
void TAllocateAppExecute::TakeLines(kv::DataSet& lines)
{
    const struct {
        const char* name;
        kv::FieldType type;
        const char* label;
    } columns[] = {
        {"ProductID", kv::FieldType::String, "商品代码"},
        {"ProductName", kv::FieldType::String, "商品名称"},
        {"sl", kv::FieldType::Float, "申请数量"},
        {"sl1", kv::FieldType::Float, "调货数量"},
        {"sl2", kv::FieldType::Float, "配货数量"},
        {"SpProperty1", kv::FieldType::String, "颜色代码"},
        {"SpProperty2", kv::FieldType::String, "尺码代码"},
        {"GG1MC", kv::FieldType::String, "颜色名称"},
        {"GG2MC", kv::FieldType::String, "尺码名称"},
        {"Remark", kv::FieldType::String, "备注"},
        {"SPXH", kv::FieldType::Int32, "商品序号"},
        {"zk", kv::FieldType::Float, "折扣"},
        {"dj", kv::FieldType::Float, "单价"},
        {"bzj", kv::FieldType::Float, "标准价"},
    };
    std::vector<kv::ColumnInfo> infos;
    for (const auto& c : columns) {
        kv::ColumnInfo info;
        info.name = QString::fromLatin1(c.name);
        info.type = c.type;
        info.displayLabel = QString::fromUtf8(c.label);
        infos.push_back(info);
    }
    kv::RecordSet rows(infos);
    // The application window's current line stays where it is.
    const kv::Bookmark at = lines.bookmark();
    lines.disableControls();
    // Runs on every way out, exceptions included. The cursor goes back before the controls are
    // enabled, so they do not follow the walk through the lines.
    const auto back = qScopeGuard([&lines, at] {
        if (lines.bookmarkValid(at))
            lines.gotoBookmark(at);
        lines.enableControls();
    });
    for (lines.first(); !lines.eof(); lines.next()) {
        const int row = rows.appendRow();
        for (int c = 0; c < static_cast<int>(infos.size()); ++c)
            if (const kv::Field f = lines.findField(infos[static_cast<std::size_t>(c)].name); f.isValid())
                rows.setValue(row, c, f.value());
    }
    dx_main->open(rows);
    dx_main->setSort(QStringLiteral("SPXH ASC"));
}

// Asks the server for the stock of this application and rebuilds ASG from the answer. Earlier
// choices are lost.
void TAllocateAppExecute::RzBitBtn2Click()
{
    // The flag is shared with RzBitBtn1Click(), so a search and an execution cannot overlap;
    // disabling one button would not stop the other.
    if (m_busy)
        return;
    m_busy = true;
    RzBitBtn2->setEnabled(false);
    const auto done = qScopeGuard([this] {
        m_busy = false;
        RzBitBtn2->setEnabled(true);
        ShowWaitMessage(QString());
    });
    // Emptied before the query, so a failed search leaves no old rows that could still be
    // executed.
    resetGrid();
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral("exec St_TransferProductFenbuList'") + doubledQuotes(DocumentNo)
                            + QStringLiteral("','") + doubledQuotes(CoordinatorCode) + QStringLiteral("','")
                            + doubledQuotes(ApplicantCode) + QStringLiteral("'"),
                        QString(), *CDS_ProductStock);
    } catch (const kv::EAbort&) {
        // An abort is passed on without the connection message.
        throw;
    } catch (const std::exception&) {
        // Taken down before the error is shown, as the scope guard would do so only after the
        // message.
        ShowWaitMessage(QString());
        error(QStringLiteral("远程连接错误！！！"));
        return;
    }
    ASG->setUpdatesEnabled(false);
    const auto paint = qScopeGuard([this] { ASG->setUpdatesEnabled(true); });
    // The rows as the answer holds them, read by column position.
    const std::shared_ptr<kv::RecordSet> rows = CDS_ProductStock->recordSet();
    const int count = rows ? rows->rowCount() : 0;
    // Title row, records and one empty row: five records make seven rows, with the records in rows
    // 1 to 5.
    ASG->setRowCount(count + 2);
    const char16_t* names[] = {u"ProductID", u"SpProperty1", u"SX1MC", u"SpProperty2", u"SX2MC",
                               u"SL",        u"QYMC",        u"CKDM",  u"CKMC",        u"S_KYS"};
    int columns[std::size(names)];
    // Positions are looked up once for all rows. A column the answer lacks gets -1, and its cells
    // become empty instead of failing.
    for (std::size_t i = 0; i < std::size(names); ++i)
        columns[i] = rows ? rows->indexOf(names[i]) : -1;
    const auto f = [&rows, &columns](int r, int i) {
        return columns[i] < 0 ? QString() : rows->textAt(r, columns[i]).trimmed();
    };
    for (int r = 0; r < count; ++r) {
        const int row = r + 1;
        ASG->setCell(row, Product, f(r, 0));
        ASG->setCell(row, Colour, codeAndName(f(r, 1), f(r, 2)));
        ASG->setCell(row, Size, codeAndName(f(r, 3), f(r, 4)));
        ASG->setCell(row, Applied, f(r, 5));
        ASG->setCell(row, Area, f(r, 6));
        const QString shop = f(r, 7);
        // Without a shop the cell stays truly empty, not "_", because ASGDblClickCell() tests for
        // that to refuse the row.
        ASG->setCell(row, Shop, shop.isEmpty() ? QString() : codeAndName(shop, f(r, 8)));
        ASG->setCell(row, Usable, f(r, 9));
    }
    mergeColumns();
}

// Toggles a row: a chosen one is cleared, any other asks for a quantity. The limit checked here is
// the shop's usable stock; the applied quantity is compared in refusalReason(), after the server
// has refused.
void TAllocateAppExecute::ASGDblClickCell(int col, int row)
{
    if (col < Chosen || row < 1 || ASG->cell(row, Shop).isEmpty())
        return;
    if (!ASG->cell(row, Chosen).isEmpty()) {
        ASG->setCell(row, Chosen, QString());
        // The quantity must go together with the mark, since RzBitBtn1Click() adds up Taken
        // without looking at Chosen.
        ASG->setCell(row, Taken, QString());
        return;
    }
    QString value;
    if (!kv::inputQuery(QStringLiteral("调货数量"), QStringLiteral("请输入要调货数量    "), value))
        return;
    bool whole = false;
    // "2.5", "abc" and an empty text all leave whole false, so they are refused together with zero
    // and negative numbers.
    const qint64 quantity = value.trimmed().toLongLong(&whole);
    // Only a whole number above 0 is a quantity.
    if (!whole || quantity <= 0) {
        error(QStringLiteral("调货数量必须是大于0的整数，请检查！！！"));
        return;
    }
    if (double(quantity) > ASG->cell(row, Usable).toDouble()) {
        error(QStringLiteral("调货量不能大于库存量，请检查！！！"));
        return;
    }
    ASG->setCell(row, Chosen, QStringLiteral("√"));
    ASG->setCell(row, Taken, value.trimmed());
}

// Each chosen row becomes product, colour, size, quantity, shop and a flag that is 1 when the shop
// is the applicant itself. Product P1, "01_Red", "M_Medium", 5 from shop S9 gives
// "P1_01_M_5_S9_0". As "_" and "/" separate the parts, the codes must not contain them.
QString TAllocateAppExecute::executionList() const
{
    QStringList items;
    for (int row = 1; row < ASG->rowCount(); ++row) {
        if (ASG->cell(row, Chosen).isEmpty())
            continue;
        const QString shop = codeOf(ASG->cell(row, Shop));
        items << QStringList{ASG->cell(row, Product),
                             codeOf(ASG->cell(row, Colour)),
                             codeOf(ASG->cell(row, Size)),
                             ASG->cell(row, Taken),
                             shop,
                             shop == ApplicantCode ? QStringLiteral("1") : QStringLiteral("0")}
                     .join(QLatin1Char('_'));
    }
    return items.join(QLatin1Char('/'));
}

// Tests for a quantity before it sets the busy flag, so an empty choice costs no server call. The
// dialog closes on success; after a refusal it stays open with the choice intact.
void TAllocateAppExecute::RzBitBtn1Click()
{
    if (m_busy)
        return;
    double total = 0;
    for (int row = 1; row < ASG->rowCount(); ++row)
        total += ASG->cell(row, Taken).toDouble();
    if (total <= 0) {
        kv::showMessage(QStringLiteral("没有任何调货数量，请双击【状态_行】输入调货数量!"));
        return;
    }
    m_busy = true;
    RzBitBtn1->setEnabled(false);
    const auto done = qScopeGuard([this] {
        m_busy = false;
        RzBitBtn1->setEnabled(true);
    });
    const QString user = kv::mainWindow()->UserName.trimmed();
    if (CallUpDateTableSTR(QStringLiteral("EXEC ST_AllocateAppExecute'") + doubledQuotes(DocumentNo.trimmed())
                               + QStringLiteral("','") + doubledQuotes(executionList().trimmed())
                               + QStringLiteral("','") + doubledQuotes(user) + QStringLiteral("'"),
                           QStringLiteral("0"))) {
        kv::showMessage(QStringLiteral("执行成功"));
        setModalResult(kv::mrOk);
    } else {
        const QString why = refusalReason();
        error(why.isEmpty() ? QStringLiteral("执行失败！！！") : QStringLiteral("执行失败：") + why);
    }
}

namespace {
// A variant's quantities over the chosen shops; a type of this unit's own, so the map's code stays
// inside the module.
struct VariantAmounts {
    double taken = 0;
    double applied = 0;
};
} // namespace

// Looks for the reason afterwards: first in the grid, which needs no server call, then in the
// applicant's customer record.
QString TAllocateAppExecute::refusalReason()
{
    // A variant taken from the shops above its applied quantity.
    QStringList order;
    std::map<QString, VariantAmounts> variants;
    for (int row = 1; row < ASG->rowCount(); ++row) {
        if (ASG->cell(row, Chosen).isEmpty())
            continue;
        const QString key =
            QStringList{ASG->cell(row, Product), codeOf(ASG->cell(row, Colour)), codeOf(ASG->cell(row, Size))}.join(
                QLatin1Char(' '));
        if (!variants.count(key))
            order << key;
        variants[key].taken += ASG->cell(row, Taken).toDouble();
        // Assigned and not added, because the applied quantity is the variant's and is repeated on
        // its shop rows. With 10 applied, 6 and 5 from two shops give 11 against 10.
        variants[key].applied = ASG->cell(row, Applied).toDouble();
    }
    for (const QString& key : order) {
        const auto& [taken, applied] = variants.at(key);
        if (taken > applied)
            return QStringLiteral("%1 调货数%2超过申请数%3！").arg(key).arg(taken).arg(applied);
    }
    // The applicant's transfer price column and discount, by which its allocations are priced.
    try {
        kv::DataSet applicant(QStringLiteral("applicant"));
        // isnull turns missing values into an empty text and 0, so the two tests below cover null
        // as well.
        OpenServerQuery(QStringLiteral("select isnull(PREJGXZ,'') as PREJGXZ, isnull(PREZK,0) as PREZK from "
                                       "CustomerList where CustomerID='")
                            + doubledQuotes(ApplicantCode) + QStringLiteral("'"),
                        QString(), applicant);
        if (applicant.recordCount() > 0) {
            applicant.first();
            if (applicant.fieldByName(u"PREJGXZ").asString().trimmed().isEmpty())
                return QStringLiteral("申请方%1调货价格为空，请在经销商维护中设置！").arg(ApplicantCode);
            if (applicant.fieldByName(u"PREZK").asFloat() <= 0)
                return QStringLiteral("申请方%1调货折扣为0，请在经销商维护中设置！").arg(ApplicantCode);
        }
    } catch (const kv::Exception&) {
        return {}; // no reason to give
    }
    return {};
}

void TAllocateAppExecute::RzBitBtn3Click() { setModalResult(kv::mrCancel); }
