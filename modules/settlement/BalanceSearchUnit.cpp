/*
 * Runs the modal search for settlement bills and hands the chosen bill number back to the caller.
 * The constructor builds the filter row, the grid and the lookup fields from one
 * TBalanceSearchKind, so the supplier and the customer search share all their code. The search
 * button passes CDS_main and searchSql to settlement::runSearch, and choose then reads CDS_main's
 * current record. SelectedBillNumber means something only after the dialog closes with mrOk,
 * because the exit button closes it with mrCancel and leaves that field as it was.
 */
#include "BalanceSearchUnit.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "SettlementDialogs.h"

// Everything below reads m_kind, the form's own copy, so the caller's kind need not outlive the
// constructor. The widgets and data sets get this form as parent, directly or through a box, and
// Qt deletes them with it, which is why the destructor has nothing to do.
TBalanceSearch::TBalanceSearch(const TBalanceSearchKind& kind, QWidget* parent) : kv::Form(parent), m_kind(kind)
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setWindowState(Qt::WindowMaximized);
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    Party = new kv::DataSet(m_kind.partyTable, this);
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表"));
    LoadCacheTable(*Party, m_kind.partyTable, m_kind.partyTable + QStringLiteral("内存表"));
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 50, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    // The row's DM1 is matched with SupplierID in Party, and the SupplierName found there appears
    // as DM1MC. The supplier grid further down has a DM1MC column, so both conditions on
    // m_kind.supplier must stay in step.
    if (m_kind.supplier)
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, Party, QStringLiteral("DM1"),
                                 QStringLiteral("SupplierID"), QStringLiteral("SupplierName"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("单据编号"), this));
    edtDJBH = new QLineEdit(this);
    edtDJBH->setObjectName(QStringLiteral("edtDJBH"));
    // setText moves the cursor to the end, so the position is saved and put back; otherwise typing
    // in the middle of a number would jump to its end. textEdited is not emitted for setText, so
    // the handler does not call itself.
    kv::connect(edtDJBH, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = edtDJBH->cursorPosition();
        edtDJBH->setText(text.toUpper());
        edtDJBH->setCursorPosition(at);
    });
    top->addWidget(edtDJBH);
    top->addWidget(new QLabel(m_kind.partyLabel, this));
    edtParty = new kv::ButtonEdit(this);
    edtParty->setObjectName(QStringLiteral("edtParty"));
    top->addWidget(edtParty);
    // The picker lives only inside its branch, so its Temp row is read before the block ends.
    // Leaving the picker without mrOk keeps the text already in the edit.
    kv::connect(edtParty, &kv::ButtonEdit::buttonClicked, this, [this] {
        if (m_kind.supplier) {
            TSupplierSel picker;
            if (picker.showModal() == kv::mrOk)
                edtParty->setText(picker.Temp->fieldByName(u"SupplierID").asString().trimmed());
        } else {
            TCustomerSel picker;
            if (picker.showModal() == kv::mrOk)
                edtParty->setText(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
        }
    });
    dtFrom = settlement::addDateEdit(this, top, "dtFrom", "单据日期");
    dtTo = settlement::addDateEdit(this, top, "dtTo", "至");

    // Builds one titled box of radio buttons that exclude each other within that box only, so the
    // check state and the settlement state are chosen independently. The buttons come back in the
    // order of the captions.
    const auto group = [this, top](const char* title, const char* name, std::initializer_list<const char*> captions) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        box->setObjectName(QString::fromLatin1(name));
        auto* row = new QHBoxLayout(box);
        auto* buttons = new QButtonGroup(box);
        QList<QRadioButton*> made;
        for (const char* caption : captions) {
            auto* b = new QRadioButton(QString::fromUtf8(caption), box);
            row->addWidget(b);
            buttons->addButton(b);
            made << b;
        }
        top->addWidget(box);
        return made;
    };
    // The positions 0, 1 and 2 below depend on this caption order; swapping captions here without
    // swapping the indexes would make searchSql filter by the wrong state.
    const QList<QRadioButton*> checks = group("审核状态", "rgChecked", {"审核", "未审核", "全部"});
    rbChecked = checks.at(0);
    rbUnchecked = checks.at(1);
    rbCheckAll = checks.at(2);
    const QList<QRadioButton*> settles = group("结算状态", "rgSettled", {"结算", "未结算", "全部"});
    rbSettled = settles.at(0);
    rbUnsettled = settles.at(1);
    rbSettleAll = settles.at(2);
    btnSearch = settlement::addButton(this, top, "btnSearch", "检索");
    btnExit = settlement::addButton(this, top, "btnExit", "退出");
    top->addStretch(1);
    kv::connect(btnSearch, &QPushButton::clicked, this, &TBalanceSearch::btnSearchClick);
    kv::connect(btnExit, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    // Several rows can be marked, yet choose hands back only the number of the current record.
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    QList<std::pair<const char*, QString>> columns = {{"DJBH", QStringLiteral("单据编号")},
                                                      {"DJRQ", QStringLiteral("单据日期")},
                                                      {"QDDM", QStringLiteral("渠道代码")}};
    // The two kinds differ in the middle of the grid: suppliers get the looked-up names QDMC and
    // DM1MC, customers get JSLX, which the cell handler below turns into words.
    if (m_kind.supplier)
        columns << std::pair{"QDMC", QStringLiteral("渠道名称")} << std::pair{"DM1", QStringLiteral("厂商代码")}
                << std::pair{"DM1MC", QStringLiteral("厂商名称")};
    else
        columns << std::pair{"DM1", QStringLiteral("客户代码")} << std::pair{"JSLX", QStringLiteral("结算类型")};
    columns << std::pair{"SHOULDAMT", QStringLiteral("应付金额")} << std::pair{"PREAMT", QStringLiteral("预付金额")}
            << std::pair{"ACTUALAMT", m_kind.supplier ? QStringLiteral("已付金额") : QStringLiteral("实付金额")}
            << std::pair{"ZDR", QStringLiteral("制单人")} << std::pair{"ZDRQ", QStringLiteral("制单日期")}
            << std::pair{"Checked", QStringLiteral("审核")} << std::pair{"Checker", QStringLiteral("审核人")}
            << std::pair{"CheckTime", QStringLiteral("审核时间")} << std::pair{"JiZhang", QStringLiteral("记账")}
            << std::pair{"JiZhangR", QStringLiteral("记账人")} << std::pair{"JiZhangRQ", QStringLiteral("记账日期")};
    for (const auto& [field, title] : columns) {
        const int index = DBGridEh1->addColumn(QString::fromLatin1(field), title, 90);
        // The field names are plain C strings, so qstrcmp compares their text; == would compare
        // pointers.
        if (qstrcmp(field, "Checked") == 0 || qstrcmp(field, "JiZhang") == 0)
            DBGridEh1->setColumnCheckBox(index);
    }
    const int kindColumn = DBGridEh1->columnOfField(QStringLiteral("JSLX"));
    // kindColumn is captured by value because the handler runs long after the constructor has
    // returned. A JSLX cell of "0" shows as 渠道客户 and "1" as 终端客户; other text stays as it is.
    DBGridEh1->setOnCellParams([kindColumn](int, int column, kv::GridCellParams& params) {
        if (column != kindColumn)
            return;
        if (params.text.trimmed() == QLatin1String("0"))
            params.text = QStringLiteral("渠道客户");
        else if (params.text.trimmed() == QLatin1String("1"))
            params.text = QStringLiteral("终端客户");
    });
    DBGridEh1->setDataSet(CDS_main);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { ToggleIndexSort(CDS_main, field); });
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] { choose(false); });
    DBGridEh1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* all = new QAction(QStringLiteral("全部记录"), DBGridEh1);
    all->setObjectName(QStringLiteral("N2"));
    auto* one = new QAction(QStringLiteral("具体数据"), DBGridEh1);
    one->setObjectName(QStringLiteral("N1"));
    // Hidden from the menu, while a double-click makes the same choose(false) call.
    one->setVisible(false);
    DBGridEh1->addAction(all);
    DBGridEh1->addAction(one);
    kv::connect(all, &QAction::triggered, this, [this] { choose(true); });
    kv::connect(one, &QAction::triggered, this, [this] { choose(false); });
    layout->addWidget(DBGridEh1, 1);
}

TBalanceSearch::~TBalanceSearch() = default;

// Each showing starts with a blank number, a blank party and both states on 全部, so the previous
// search does not narrow the next one. Checking one button clears the others of its box. The two
// dates are not touched here.
void TBalanceSearch::doShow()
{
    edtDJBH->clear();
    edtParty->clear();
    rbCheckAll->setChecked(true);
    rbSettleAll->setChecked(true);
}

// Collects one piece of condition for each filter in use; a blank edit or 全部 adds nothing. Every
// piece must begin with " and", because the last line cuts exactly those four characters off the
// front.
QString TBalanceSearch::searchSql()
{
    // Runs before any text is built, so a date that is none raises before ConditionDateText sees
    // it.
    CheckDateRangeText(dtFrom, dtTo);
    const QString base = QStringLiteral("select *  from ") + m_kind.table;
    QString conditions;
    if (const QString number = edtDJBH->text().trimmed(); !number.isEmpty())
        conditions += QStringLiteral(" and djbh=") + quotedSql(number) + QLatin1Char(' ');
    if (const QString from = dtFrom->text().trimmed(); !from.isEmpty())
        conditions += QStringLiteral(" and djrq>=") + quotedSql(ConditionDateText(from)) + QLatin1Char(' ');
    if (const QString to = dtTo->text().trimmed(); !to.isEmpty())
        conditions += QStringLiteral(" and djrq<=") + quotedSql(ConditionDateText(to)) + QLatin1Char(' ');
    // A null state counts as unchecked, hence the "is null" in the second branch; a plain
    // Checked=0 would lose those bills. The settlement state below follows the same pattern.
    if (rbChecked->isChecked())
        conditions += QStringLiteral(" and Checked=1 ");
    else if (rbUnchecked->isChecked())
        conditions += QStringLiteral(" and  (Checked=0 or Checked is null)");
    if (rbSettled->isChecked())
        conditions += QStringLiteral(" and jizhang=1 ");
    else if (rbUnsettled->isChecked())
        conditions += QStringLiteral(" and  (jizhang=0 or jizhang is null)");
    if (const QString party = edtParty->text().trimmed(); !party.isEmpty())
        conditions += QStringLiteral(" and dm1=") + quotedSql(party) + QLatin1Char(' ');
    if (conditions.isEmpty())
        return base + QStringLiteral(" ORDER BY djrq DESC");
    // With only the number AB1 entered, conditions is " and djbh='AB1' ", mid(4) leaves "
    // djbh='AB1' ", and the statement continues "where 1=1 and  djbh='AB1' " before the ORDER BY.
    return base + QStringLiteral(" where 1=1 and ") + conditions.mid(4) + QStringLiteral(" ORDER BY djrq DESC");
}

void TBalanceSearch::btnSearchClick()
{
    // The statement is passed as a callable, so searchSql runs, and may raise for a bad date,
    // inside runSearch and not before it.
    settlement::runSearch(*CDS_main, [this] { return searchSql(); });
}

// An empty SelectedBillNumber together with mrOk tells the caller that all records were chosen.
// Without an open, filled result even 全部记录 does nothing and the dialog stays open.
void TBalanceSearch::choose(bool all)
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    SelectedBillNumber = all ? QString() : CDS_main->fieldByName(u"DJBH").asString().trimmed();
    setModalResult(kv::mrOk);
}
