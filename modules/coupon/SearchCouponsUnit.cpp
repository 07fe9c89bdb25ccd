/*
 * Lets the operator gather coupon numbers from a server view into a chosen list held in memory.
 * The caller's public settings have to be in place before the form is shown, because doShow and
 * query depend on them. A search builds its statement in query, drops the excluded and already
 * chosen numbers from the answer and opens the rest as candidates in Ado_temp1. The move buttons
 * pass rows between Ado_temp1 and Ado_temp2 through move, which deletes each row from its source.
 * OK and cancel only set the modal result, so the outcome is whatever Ado_temp2 holds at that
 * moment.
 */
#include "SearchCouponsUnit.h"

#include <string_view>

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The columns move carries between the two lists. A column of the chosen list that is not named
// here, such as WDDM or CreateDH, gets no value from a move.
const char* const Fields[] = {"CouponsID", "usestatename", "JE", "BeginDate", "EndDate"};

// Both lists are built here so that they show the same three columns. The two dates travel with a
// row but are not displayed.
kv::DataGrid* couponGrid(const char* name, kv::DataSet* rows, QWidget* parent)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), parent);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->setDataSet(rows);
    grid->addColumn(QStringLiteral("CouponsID"), QStringLiteral("券号"), 120);
    grid->addColumn(QStringLiteral("usestatename"), QStringLiteral("券状态"), 90);
    grid->addColumn(QStringLiteral("JE"), QStringLiteral("金额"), 70);
    return grid;
}

// Builds one button per comma-separated item and checks the first. A button's position in items is
// the index checkedIndex returns, so reordering the items also changes which entry of the tables
// in query is picked. The buttons are children of the group box, which makes them exclude each
// other without affecting RadioButton1 and RadioButton2.
QGroupBox* radioGroup(const char* name, const char* caption, const char* items, QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(group);
    bool first = true;
    for (const QString& item : QString::fromUtf8(items).split(u',')) {
        auto* b = new QRadioButton(item, group);
        b->setChecked(first);
        first = false;
        layout->addWidget(b);
    }
    return group;
}

// A whole number of the edit; 0 for a blank text.
int count(const QLineEdit* edit) { return edit->text().trimmed().toInt(); }

} // namespace

TSearchCoupons::TSearchCoupons()
{
    setObjectName(QStringLiteral("SearchCoupons"));
    setCaption(QStringLiteral("券号选择"));
    resize(760, 480);
    Ado_temp1 = new kv::DataSet(QStringLiteral("Ado_temp1"), this);
    Ado_temp2 = new kv::DataSet(QStringLiteral("Ado_temp2"), this);

    auto* layout = new QVBoxLayout(this);
    auto* search = new QGridLayout;
    layout->addLayout(search);
    Label1 = new QLabel(QStringLiteral("券号："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtCoupons = new QLineEdit(this);
    edtCoupons->setObjectName(QStringLiteral("edtCoupons"));
    search->addWidget(Label1, 0, 0);
    search->addWidget(edtCoupons, 0, 1);
    RadioButton1 = new QRadioButton(QStringLiteral("券号"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("单据号"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    search->addWidget(RadioButton1, 0, 2);
    search->addWidget(RadioButton2, 0, 3);
    // The label follows the operator's clicks only: clicked is not emitted when code calls
    // setChecked.
    kv::connect(RadioButton1, &QRadioButton::clicked, this, [this] { Label1->setText(QStringLiteral("券号：")); });
    kv::connect(RadioButton2, &QRadioButton::clicked, this, [this] { Label1->setText(QStringLiteral("单据号：")); });
    RadioGroup1 = radioGroup("RadioGroup1", "单据类别选择", "制劵单,投放单,打印单,销售单", this);
    RadioGroup2 = radioGroup("RadioGroup2", "券状态选择", "全部,未打印金额,已打印金额", this);
    search->addWidget(RadioGroup1, 1, 0, 1, 4);
    search->addWidget(RadioGroup2, 2, 0, 1, 4);
    auto* limit = new QHBoxLayout;
    limit->addWidget(new QLabel(QStringLiteral("前"), this));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    // The upper bound fits an int, so count can convert any number the validator accepts.
    cxTextEdit1->setValidator(new QIntValidator(0, 99999999, cxTextEdit1));
    limit->addWidget(cxTextEdit1);
    limit->addWidget(new QLabel(QStringLiteral("条记录"), this));
    search->addLayout(limit, 0, 4);
    // Auto-default is switched off because in a Qt dialog Enter in an edit would otherwise press
    // such a button.
    const auto button = [this](QPushButton** b, const char* name, const char* caption) {
        *b = new QPushButton(QString::fromUtf8(caption), this);
        (*b)->setObjectName(QString::fromLatin1(name));
        (*b)->setAutoDefault(false);
    };
    button(&RzBitBtn1, "RzBitBtn1", "查询");
    button(&RzBitBtn2, "RzBitBtn2", "清空");
    search->addWidget(RzBitBtn1, 0, 5);
    search->addWidget(RzBitBtn2, 0, 6);
    // All filters start hidden and doShow reveals those the caller needs. Hidden buttons keep
    // their checked state: RadioButton1 stays checked for a sale, so query treats the typed text
    // as a coupon number there.
    RadioButton1->setVisible(false);
    RadioButton2->setVisible(false);
    RadioGroup1->setVisible(false);
    RadioGroup2->setVisible(false);

    auto* lists = new QHBoxLayout;
    layout->addLayout(lists, 1);
    auto* candidates = new QGroupBox(QStringLiteral("待选列表"), this);
    (new QVBoxLayout(candidates))->addWidget(cxGrid1 = couponGrid("cxGrid1", Ado_temp1, candidates));
    lists->addWidget(candidates, 1);
    auto* moves = new QVBoxLayout;
    lists->addLayout(moves);
    button(&RzBitBtn5, "RzBitBtn5", "全部选入");
    button(&RzBitBtn6, "RzBitBtn6", "选入");
    button(&RzBitBtn7, "RzBitBtn7", "退回");
    button(&RzBitBtn8, "RzBitBtn8", "全部退回");
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxTextEdit2->setValidator(new QIntValidator(0, 99999999, cxTextEdit2));
    button(&RzBitBtn10, "RzBitBtn10", "按数选入");
    moves->addStretch();
    for (QWidget* w :
         std::initializer_list<QWidget*>{RzBitBtn5, RzBitBtn6, RzBitBtn7, RzBitBtn8, cxTextEdit2, RzBitBtn10})
        moves->addWidget(w);
    moves->addStretch();
    auto* chosen = new QGroupBox(QStringLiteral("已选列表"), this);
    (new QVBoxLayout(chosen))->addWidget(cxGrid2 = couponGrid("cxGrid2", Ado_temp2, chosen));
    lists->addWidget(chosen, 1);

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    bottom->addStretch();
    button(&RzBitBtn3, "RzBitBtn3", "确定");
    button(&RzBitBtn4, "RzBitBtn4", "取消");
    bottom->addWidget(RzBitBtn3);
    bottom->addWidget(RzBitBtn4);

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] {
        edtCoupons->clear();
        cxTextEdit1->clear();
    });
    // No check is made here for an empty chosen list; OK can be given with no rows in it.
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, [this] { setModalResult(kv::mrOk); });
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    // The candidates stay closed until the first search, so the handlers test this before they
    // touch Ado_temp1.
    const auto open = [this] { return Ado_temp1->isActive(); };
    // A negative count means all rows, and starting from the first row keeps the current selection
    // from mattering.
    kv::connect(RzBitBtn5, &QPushButton::clicked, this, [this, open] {
        if (open() && !Ado_temp1->isEmpty())
            move(*Ado_temp1, *Ado_temp2, -1, true);
    });
    kv::connect(RzBitBtn6, &QPushButton::clicked, this, [this, open] {
        if (open() && !Ado_temp1->isEmpty())
            move(*Ado_temp1, *Ado_temp2, 1, false);
    });
    // Going back appends to the candidates, so both lists have to be open, not just the source.
    kv::connect(RzBitBtn7, &QPushButton::clicked, this, [this, open] {
        if (open() && Ado_temp2->isActive() && !Ado_temp2->isEmpty())
            move(*Ado_temp2, *Ado_temp1, 1, false);
    });
    kv::connect(RzBitBtn8, &QPushButton::clicked, this, [this, open] {
        if (open() && Ado_temp2->isActive() && !Ado_temp2->isEmpty())
            move(*Ado_temp2, *Ado_temp1, -1, true);
    });
    kv::connect(RzBitBtn10, &QPushButton::clicked, this, [this] { RzBitBtn10Click(); });
}

void TSearchCoupons::doShow()
{
    // The chosen list: the columns of VW_CouponsOutOut and no rows, made here rather than asked of
    // the server, so a click while a call runs finds it open.
    Ado_temp2->close();
    // The fields are defined again on each showing; the old definitions have to go first or they
    // would be added twice.
    Ado_temp2->clearFields();
    using kv::FieldType;
    Ado_temp2->addDataField(QStringLiteral("CouponsID"), FieldType::String, 30);
    Ado_temp2->addDataField(QStringLiteral("UseState"), FieldType::String, 1);
    Ado_temp2->addDataField(QStringLiteral("usestatename"), FieldType::String, 20);
    Ado_temp2->addDataField(QStringLiteral("JE"), FieldType::Float);
    Ado_temp2->addDataField(QStringLiteral("BeginDate"), FieldType::DateTime);
    Ado_temp2->addDataField(QStringLiteral("EndDate"), FieldType::DateTime);
    Ado_temp2->addDataField(QStringLiteral("WDDM"), FieldType::String, 20);
    Ado_temp2->addDataField(QStringLiteral("CreateDH"), FieldType::String, 20);
    Ado_temp2->createDataSet();
    // Scrap can search by coupon number or by the number of one of four document kinds. Issue has
    // the same two buttons but a single kind of document, so it gets no kind selection. A sale
    // gets neither.
    if (CallerName == u"CouponsScrapListUnit") {
        RadioGroup1->setVisible(true);
        RadioButton1->setVisible(true);
        RadioButton2->setVisible(true);
    } else if (CallerName == u"CouponsOutListUnit") {
        RadioButton1->setVisible(true);
        RadioButton2->setVisible(true);
    }
    cxTextEdit1->clear();
    cxTextEdit2->clear();
}

// The buttons are found in the order radioGroup created them. Without a checked button the first
// entry counts.
int TSearchCoupons::checkedIndex(const QGroupBox* group) const
{
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return i;
    return 0;
}

// Builds the statement in three steps: the view and outlet by caller, then the typed text, then
// the coupon state. Every view's statement already has a where clause, so the later parts can
// simply begin with " and". An unknown CallerName gives an empty statement.
QString TSearchCoupons::query() const
{
    // Blank and 0 both mean no limit; 50 gives "Top 50 ". The server applies the limit before
    // RzBitBtn1Click removes exclusions, so with 3 of those 50 rows excluded the list shows 47.
    const int limit = count(cxTextEdit1);
    const QString top = limit > 0 ? QStringLiteral("Top %1 ").arg(limit) : QString();
    QString sql;
    if (CallerName == u"CouponsScrapListUnit")
        sql = QStringLiteral("Select ") + top + QStringLiteral("* from VW_CouponsScrapOut where 1=1");
    else if (CallerName == u"CouponsOutListUnit")
        sql = QStringLiteral("Select ") + top + QStringLiteral("* from VW_CouponsOutOut where WDDM=")
              + quotedSql(OutletCode);
    else if (CallerName == u"CouponsSalesFrm")
        sql = QStringLiteral("Select ") + top + QStringLiteral("* from ")
              + (AmountPrinted != 0 ? QStringLiteral("VIW_SELL_COUPONS1") : QStringLiteral("VIW_SELL_COUPONS"))
              + QStringLiteral(" where InCKDM=") + quotedSql(OutletCode);
    else
        return {};
    const QString text = edtCoupons->text().trimmed();
    if (!text.isEmpty()) {
        if (RadioButton1->isChecked()) {
            // Matches by prefix: typing A10 finds A10 itself as well as A1001 and A1002.
            sql += QStringLiteral(" and CouponsID like ") + quotedSql(text + u'%');
        } else if (CallerName == u"CouponsOutListUnit") {
            // The issue view carries the document number itself, so no subquery is needed.
            sql += QStringLiteral(" and CreateDH=") + quotedSql(text);
        } else {
            // One line table and its document number column for each item of RadioGroup1, in the
            // same order. Index 2, "打印单", therefore looks in CouponsPrintListMX by DJBH. A new
            // item needs an entry at the same position.
            static const char* const Lines[][2] = {{"CouponsCreateListMX", "CreateDH"},
                                                   {"CouponsOutListMX", "DJBH"},
                                                   {"CouponsPrintListMX", "DJBH"},
                                                   {"CouponsSalesListMx", "DJBH"}};
            const auto& [table, key] = Lines[checkedIndex(RadioGroup1)];
            sql += QStringLiteral(" and CouponsID in (select CouponsID from %1 where %2=")
                       .arg(QString::fromLatin1(table), QString::fromLatin1(key))
                   + quotedSql(text) + u')';
        }
    }
    // isHidden reads the group's own flag, whereas isVisible would also be false while the form
    // itself is not on screen. The states follow the items of RadioGroup2; even the first one,
    // "全部", limits the rows to states 0 and 1.
    if (!RadioGroup2->isHidden()) {
        static const char* const States[] = {" and (UseState='0' or UseState='1')", " and UseState='0'",
                                             " and UseState='1'"};
        sql += QString::fromLatin1(States[checkedIndex(RadioGroup2)]);
    }
    return sql;
}

// Runs the search and replaces the candidates. The chosen rows are left alone and serve as
// exclusions, so a coupon already moved to the right does not turn up a second time.
void TSearchCoupons::RzBitBtn1Click()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The guards undo the wait message and the frozen grid on every way out, including an
    // exception from the server call. They run in reverse order, so the grid is thawed first.
    const auto wait = qScopeGuard([] { ShowWaitMessage(QString()); });
    // The caller's exclusions and the chosen rows, by exact number.
    QSet<QString> excluded;
    for (const QString& coupon : ExcludedCoupons.split(u',', Qt::SkipEmptyParts))
        excluded.insert(coupon.trimmed());
    if (Ado_temp2->isActive()) {
        const int id = Ado_temp2->fieldByName(u"CouponsID").index();
        for (int row = 0; row < Ado_temp2->recordCount(); ++row)
            excluded.insert(Ado_temp2->valueAt(row, id).toString().trimmed());
    }
    cxGrid1->setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([this] { cxGrid1->setUpdatesEnabled(true); });
    kv::DataSet answer;
    OpenServerQuery(query(), QString(), answer);
    // The rows not excluded are copied in one pass before the list shows them.
    const std::shared_ptr<kv::RecordSet> rows = answer.recordSet();
    // -1 stands for no record set or no number column; in both cases there is nothing to compare
    // and the answer is opened as it is.
    const int id = rows ? rows->indexOf(u"CouponsID") : -1;
    Ado_temp1->close();
    if (id < 0 || excluded.isEmpty()) {
        Ado_temp1->open(rows);
    } else {
        // Compared on the cells' bytes: no text is made per row.
        QSet<QByteArray> numbers;
        for (const QString& coupon : excluded)
            numbers.insert(coupon.toUtf8());
        // The copy has the same columns as the answer, so one column index serves both sides of
        // copyValue.
        kv::RecordSet kept(rows->columns());
        kept.reserveRows(rows->rowCount());
        const int columns = rows->columnCount();
        for (int row = 0; row < rows->rowCount(); ++row) {
            // The blanks around the number are cut off because the exclusions were trimmed too; a
            // padded "A1001  " would otherwise not match "A1001".
            std::string_view cell = rows->utf8At(row, id);
            while (!cell.empty() && cell.front() == ' ')
                cell.remove_prefix(1);
            while (!cell.empty() && cell.back() == ' ')
                cell.remove_suffix(1);
            // fromRawData wraps the cell's bytes without copying them. That is enough here because
            // the array lives only for this lookup, while rows keeps the bytes alive.
            if (numbers.contains(QByteArray::fromRawData(cell.data(), static_cast<qsizetype>(cell.size()))))
                continue;
            const int to = kept.appendRow();
            for (int col = 0; col < columns; ++col)
                kept.copyValue(to, col, *rows, row, col);
        }
        Ado_temp1->open(std::move(kept));
    }
    Ado_temp1->first();
}

void TSearchCoupons::RzBitBtn10Click()
{
    if (!Ado_temp1->isActive())
        return;
    // Blank text is tested on its own because count would turn it into 0, which is silently
    // ignored below.
    if (cxTextEdit2->text().trimmed().isEmpty()) {
        kv::showMessage(QStringLiteral("不能输入空，请重新输入"));
        cxTextEdit2->setFocus();
        return;
    }
    const int n = count(cxTextEdit2);
    // Too large a number is refused, not cut down: with 5 candidates, 6 brings the message and
    // moves nothing, while 3 moves the first three.
    if (n > Ado_temp1->recordCount()) {
        kv::showMessage(QStringLiteral("输入的数字大于待选列表的值，请重新输入"));
        cxTextEdit2->setFocus();
        return;
    }
    if (n > 0)
        move(*Ado_temp1, *Ado_temp2, n, true);
}

void TSearchCoupons::move(kv::DataSet& from, kv::DataSet& to, int rows, bool fromFirst)
{
    from.disableControls();
    to.disableControls();
    // Declared before the loop so that both lists are enabled again after the final sort, or when
    // a step throws.
    const auto thaw = qScopeGuard([&] {
        from.enableControls();
        to.enableControls();
    });
    if (fromFirst)
        from.first();
    // There is no step to the next row: deleting the current one brings up its successor. With 5
    // rows and a count of 3, three passes leave 2 rows. The empty and end tests stop the loop
    // early if the source runs out.
    for (int moved = 0; (rows < 0 || moved < rows) && !from.isEmpty() && !from.eof(); ++moved) {
        to.append();
        // The candidates have whatever columns the server's view returned, so a field missing on
        // either side is skipped.
        for (const char* field : Fields)
            if (to.findField(field).isValid() && from.findField(field).isValid())
                to.fieldByName(field).setValue(from.fieldByName(field).value());
        to.post();
        from.deleteRecord();
    }
    // Sorted once after all rows are in, which also puts returned coupons back in number order
    // among the candidates.
    to.setSort(QStringLiteral("CouponsID"));
    to.first();
}
