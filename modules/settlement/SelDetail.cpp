/*
 * Lists one party's documents from a view named by the caller and lets the operator tick those to
 * settle. The caller sets SourceView and PartyCode before the first search and reads the ticked
 * rows of cds after mrOk. The search button builds the statement and opens cds with it, so the
 * set's fields come from the view and cds stays closed until then. Ticks live in the integer field
 * sel, which the two bulk buttons, a double click and the final check share.
 */
#include "SelDetail.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "SettlementDialogs.h"

TfrmSelDetail::TfrmSelDetail(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmSelDetail"));
    setCaption(QStringLiteral("单据选择"));
    resize(860, 520);
    cds = new kv::DataSet(QStringLiteral("cds"), this);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    dtBegin = settlement::addDateEdit(this, top, "dtBegin", "开始日期");
    dtEnd = settlement::addDateEdit(this, top, "dtEnd", "结束日期");
    lblParty = new QLabel(this);
    lblParty->setObjectName(QStringLiteral("lblParty"));
    lblPartyName = new QLabel(this);
    lblPartyName->setObjectName(QStringLiteral("lblPartyName"));
    top->addWidget(lblParty);
    top->addWidget(lblPartyName);
    btnSearch = new QPushButton(QStringLiteral("检索"), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    top->addWidget(btnSearch);
    top->addStretch(1);

    grd1 = new kv::DataGrid(QStringLiteral("grd1"), this);
    grd1->setFooterRowCount(1);
    grd1->setRowSelect(true);
    // The flag sum marks the amount columns that get a total in the single footer row; je, PAYJE
    // and WEXEJE have it.
    const struct {
        const char* field;
        const char* title;
        bool sum;
    } columns[] = {{"sel", "选择", false},         {"DJMC", "单据名称", false}, {"DJBH", "单据编号", false},
                   {"DJRQ", "单据日期", false},    {"je", "单据金额", true},    {"PAYJE", "已结算金额", true},
                   {"WEXEJE", "待结算金额", true}, {"Remark", "备注", false}};
    for (const auto& c : columns) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.title = QString::fromUtf8(c.title);
        // Only the sel column is narrow, editable and drawn as a check box; the document's own
        // columns are read-only.
        column.width = column.fieldName == QLatin1String("sel") ? 40 : 100;
        column.readOnly = column.fieldName != QLatin1String("sel");
        column.checkBox = column.fieldName == QLatin1String("sel");
        if (c.sum)
            column.footers = {kv::GridFooter{kv::FooterKind::Sum, {}, QStringLiteral("0.00"), {}}};
        grd1->addColumn(column);
    }
    grd1->setDataSet(cds);
    layout->addWidget(grd1, 1);

    const settlement::PickButtons buttons =
        settlement::addPickButtons(this, layout, "btnAll", "btnNone", "btnOk", "btnCancel");
    btnAll = buttons.all;
    btnNone = buttons.none;
    btnOk = buttons.ok;
    btnCancel = buttons.cancel;
    kv::connect(btnSearch, &QPushButton::clicked, this, &TfrmSelDetail::btnSearchClick);
    kv::connect(btnAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    kv::connect(btnNone, &QPushButton::clicked, this, [this] { tickAll(false); });
    kv::connect(btnOk, &QPushButton::clicked, this, &TfrmSelDetail::btnOkClick);
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    kv::connect(grd1, &kv::DataGrid::dblClick, this, &TfrmSelDetail::grd1DblClick);
}

TfrmSelDetail::~TfrmSelDetail() = default;

// Sets display text only. The search goes by PartyCode, so the caller has to keep the two in step.
void TfrmSelDetail::setParty(const QString& caption, const QString& name)
{
    lblParty->setText(caption);
    lblPartyName->setText(name);
}

// Each filled date adds one condition and a blank one adds none: with only the end date given, the
// statement tests dm1 and djrq<= but has no lower limit. The leading 1=1 lets every later
// condition start with "and". SourceView goes in as it stands because it names a view, while the
// party code and dates are values and pass through quotedSql.
QString TfrmSelDetail::searchSql() const
{
    QString sql = QStringLiteral("select * FROM ") + SourceView + QStringLiteral(" where 1=1 ")
                  + QStringLiteral(" and dm1=") + quotedSql(PartyCode) + QLatin1Char(' ');
    if (const QString from = dtBegin->text().trimmed(); !from.isEmpty())
        sql += QStringLiteral(" and djrq>=") + quotedSql(ConditionDateText(from)) + QLatin1Char(' ');
    if (const QString to = dtEnd->text().trimmed(); !to.isEmpty())
        sql += QStringLiteral(" and  djrq<=") + quotedSql(ConditionDateText(to)) + QLatin1Char(' ');
    return sql;
}

// Opens cds anew with the result, so ticks set on the earlier list do not carry over unless the
// view itself delivers them.
void TfrmSelDetail::btnSearchClick() { OpenServerQuery(searchSql(), QString(), *cds); }

void TfrmSelDetail::tickAll(bool on) { settlement::setEveryRow(*cds, "sel", on ? 1 : 0); }

void TfrmSelDetail::grd1DblClick()
{
    if (!cds->isActive() || cds->isEmpty())
        return;
    cds->edit();
    // Only 1 counts as ticked: 1 becomes 0, and any other value becomes 1. The write has to stand
    // between edit and post.
    cds->fieldByName(u"sel").setInteger(cds->fieldByName(u"sel").asInteger() == 1 ? 0 : 1);
    cds->post();
}

void TfrmSelDetail::btnOkClick()
{
    // The order of the tests matters: before the first search cds is closed, and the short circuit
    // then keeps the later calls from running and leads to the message below.
    if (cds->isActive() && !cds->isEmpty() && cds->locate(QStringLiteral("sel"), 1)) {
        setModalResult(kv::mrOk);
        return;
    }
    kv::messageBox(QStringLiteral("请选择待结算单据！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Warning);
}
