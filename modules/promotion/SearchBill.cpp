/*
 * Builds the bill search window in code and runs its query. The search button turns the inputs
 * into one SQL statement through searchSql, OpenServerQuery loads the result into ADO_Search, and
 * the grid shows that set. A double-click stores the current row's number in SelectedTMBH and ends
 * the window with mrOk, while the exit button ends it with mrCancel. Callers should therefore read
 * SelectedTMBH only after mrOk.
 */
#include "SearchBill.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TfrmSearchBill::TfrmSearchBill(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmSearchBill"));
    setCaption(QStringLiteral("单据查找"));
    resize(900, 520);
    ADO_Search = new kv::DataSet(QStringLiteral("ADO_Search"), this);

    auto* layout = new QVBoxLayout(this);
    auto* conditions = new QGridLayout;
    layout->addLayout(conditions);
    const auto lineEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    // Makes one end of the date range: the tick box is the return value, the date box comes back
    // through the reference parameter. The date box can be edited without the tick, but searchSql
    // then ignores it.
    const auto dateEnd = [this](const char* tick, const char* caption, QDateEdit*& date, const char* name,
                                const QDate& preset) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), this);
        box->setObjectName(QString::fromLatin1(tick));
        date = new QDateEdit(preset, this);
        date->setObjectName(QString::fromLatin1(name));
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return box;
    };
    const auto combo = [this](const char* name, std::initializer_list<const char*> items) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        for (const char* item : items)
            box->addItem(QString::fromUtf8(item));
        return box;
    };
    edtTMBH = lineEdit("edtTMBH");
    edtSchemeID = lineEdit("edtSchemeID");
    // The presets cover the last month up to today, yet both boxes start unticked, so a first
    // search has no date limit.
    chkFrom = dateEnd("chkFrom", "开始日期", dtFrom, "dtFrom", QDate::currentDate().addMonths(-1));
    chkTo = dateEnd("chkTo", "结束日期", dtTo, "dtTo", QDate::currentDate());
    // searchSql goes by position, not by text: 0 adds no condition, 1 asks for the state, 2 for
    // its absence. Reordering the entries here or in cbExecuted changes what the query returns.
    cbChecked = combo("cbChecked", {"全部", "审核", "未审核"});
    cbExecuted = combo("cbExecuted", {"全部", "执行", "未执行"});
    conditions->addWidget(new QLabel(QStringLiteral("单据编号"), this), 0, 0);
    conditions->addWidget(edtTMBH, 0, 1);
    conditions->addWidget(new QLabel(QStringLiteral("方案代码"), this), 0, 2);
    conditions->addWidget(edtSchemeID, 0, 3);
    conditions->addWidget(chkFrom, 1, 0);
    conditions->addWidget(dtFrom, 1, 1);
    conditions->addWidget(chkTo, 1, 2);
    conditions->addWidget(dtTo, 1, 3);
    conditions->addWidget(new QLabel(QStringLiteral("审核状态"), this), 2, 0);
    conditions->addWidget(cbChecked, 2, 1);
    conditions->addWidget(new QLabel(QStringLiteral("执行状态"), this), 2, 2);
    conditions->addWidget(cbExecuted, 2, 3);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    // BeginDatetime, EndDatetime, SchemeName and TJLX come from the scheme table in searchSql's
    // join, the others from the bill itself. A new column has to be in that select list.
    for (const auto& [field, title] :
         {std::pair{"TMBH", "单据编号"}, std::pair{"DJRQ", "单据日期"}, std::pair{"SchemeID", "方案代码"},
          std::pair{"SchemeName", "方案名称"}, std::pair{"BeginDatetime", "方案开始时间"},
          std::pair{"EndDatetime", "方案结束时间"}, std::pair{"TJLX", "调价类型"}, std::pair{"ZDR", "制单人"},
          std::pair{"ZDRQ", "制单日期"}, std::pair{"Checked", "审核"}, std::pair{"CheckTime", "审核日期"},
          std::pair{"Checker", "审核人"}, std::pair{"Executed", "执行"}, std::pair{"Executer", "执行人"},
          std::pair{"ExecuteTime", "执行日期"}, std::pair{"Stoped", "终止"}, std::pair{"StopTime", "终止日期"},
          std::pair{"Stoper", "终止人"}, std::pair{"Remark", "备注"}})
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 90);
    DBGridEh1->setDataSet(ADO_Search);
    layout->addWidget(DBGridEh1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    RzBitBtn1 = new QPushButton(QStringLiteral("检索"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("退出"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TfrmSearchBill::RzBitBtn1Click);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TfrmSearchBill::DBGridEh1DblClick);
    setButtonModalResult(RzBitBtn2, kv::mrCancel);
}

// Puts the statement together from the filled-in conditions. "where 1=1" lets each one start with
// " and", whichever comes first. The left join keeps bills whose scheme does not exist; their
// scheme columns are then null.
QString TfrmSearchBill::searchSql() const
{
    QString sql = QStringLiteral(" SELECT A.*,B.BeginDatetime,B.EndDatetime,B.SchemeName,B.TJLX FROM SDTMSPList A LEFT "
                                 "JOIN SDTMScheme B ON A.SchemeID=B.SchemeID where 1=1 ");
    // Blank input adds no condition. Otherwise the text may stand anywhere in the number: "12"
    // finds TM0123.
    if (!edtTMBH->text().trimmed().isEmpty())
        sql += QStringLiteral(" and A.TMBH like ") + quotedSql(u'%' + edtTMBH->text() + u'%');
    if (!edtSchemeID->text().trimmed().isEmpty())
        sql += QStringLiteral(" and A.SchemeID like ") + quotedSql(u'%' + edtSchemeID->text() + u'%');
    // Each end works alone: with only this one ticked, the range is open towards later dates.
    if (chkFrom->isChecked())
        sql += QStringLiteral(" and A.DJRQ >=") + quotedSql(ShortDateText(dtFrom->date()));
    if (chkTo->isChecked())
        sql += QStringLiteral(" and A.DJRQ <=") + quotedSql(ShortDateText(dtTo->date()));
    if (cbChecked->currentIndex() == 1)
        sql += QStringLiteral(" and A.CHECKED='1'");
    else if (cbChecked->currentIndex() == 2)
        sql += QStringLiteral(" and (A.CHECKED<>'1' or A.CHECKED is null)");
    if (cbExecuted->currentIndex() == 1)
        sql += QStringLiteral(" and A.Executed='1'");
    else if (cbExecuted->currentIndex() == 2)
        sql += QStringLiteral(" and (A.Executed<>'1' or A.Executed is null)");
    return sql;
}

// With no input at all the condition is just "where 1=1", and the query asks for every bill.
void TfrmSearchBill::RzBitBtn1Click() { OpenServerQuery(searchSql(), QString(), *ADO_Search); }

void TfrmSearchBill::DBGridEh1DblClick()
{
    // Before the first search the set is not open, and a search may find nothing; in both cases
    // there is no row to take a number from.
    if (!ADO_Search->isActive() || ADO_Search->isEmpty())
        return;
    // Stored before the modal result is set, so the number is there when the caller sees mrOk.
    SelectedTMBH = ADO_Search->fieldByName(u"TMBH").asString().trimmed();
    setModalResult(kv::mrOk);
}
