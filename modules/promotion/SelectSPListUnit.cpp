/*
 * Lets the user mark several gifts of vipGifts and hands back the marked ones. Query results are
 * copied by load into Temp, an in-memory set with an extra sel column holding "1" or "0", which
 * the grid shows as a check box. Showing the form loads the full list and btnQueryClick replaces
 * it with a filtered one, so marks do not outlive a new search. On OK, Temp is left filtered to
 * sel "1", and the caller walks what is then visible.
 */
#include "SelectSPListUnit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The trailing blanks keep the table name apart from the condition that load appends.
const QString GiftsSql = QStringLiteral("select Code,name from vipGifts  ");

} // namespace

TSelectGiftFrm::TSelectGiftFrm(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("SelectGiftFrm"));
    setCaption(QStringLiteral("请选择礼品"));
    resize(480, 420);
    Temp = new kv::DataSet(QStringLiteral("Temp"), this);
    // These fields are declared before load calls createDataSet, which builds the empty table from
    // them. Later code finds them by name.
    Temp->addDataField(QStringLiteral("sel"), kv::FieldType::String, 1);
    Temp->addDataField(QStringLiteral("Code"), kv::FieldType::String, 20);
    Temp->addDataField(QStringLiteral("Name"), kv::FieldType::String, 50);

    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    rbCode = new QRadioButton(QStringLiteral("代码"), this);
    rbCode->setObjectName(QStringLiteral("rbCode"));
    rbCode->setChecked(true);
    rbName = new QRadioButton(QStringLiteral("名称"), this);
    rbName->setObjectName(QStringLiteral("rbName"));
    btnQuery = new QPushButton(QStringLiteral("查询"), this);
    btnQuery->setObjectName(QStringLiteral("btnQuery"));
    search->addWidget(edtSearch, 1);
    search->addWidget(rbCode);
    search->addWidget(rbName);
    search->addWidget(btnQuery);
    layout->addLayout(search);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    // addColumn returns the column's index, which setColumnCheckBox needs.
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("sel"), QStringLiteral("状态"), 40));
    DBGridEh1->addColumn(QStringLiteral("Code"), QStringLiteral("礼品代码"), 100);
    DBGridEh1->addColumn(QStringLiteral("Name"), QStringLiteral("礼品名称"), 200);
    DBGridEh1->setDataSet(Temp);
    layout->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    btnAll = new QPushButton(QStringLiteral("全选"), this);
    btnAll->setObjectName(QStringLiteral("btnAll"));
    btnNone = new QPushButton(QStringLiteral("不选"), this);
    btnNone->setObjectName(QStringLiteral("btnNone"));
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnAll);
    buttons->addWidget(btnNone);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    kv::connect(btnQuery, &QPushButton::clicked, this, &TSelectGiftFrm::btnQueryClick);
    kv::connect(btnAll, &QPushButton::clicked, this, [this] { markAll(QStringLiteral("1")); });
    kv::connect(btnNone, &QPushButton::clicked, this, [this] { markAll(QStringLiteral("0")); });
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TSelectGiftFrm::toggleCurrent);
    kv::connect(btnOK, &QPushButton::clicked, this, &TSelectGiftFrm::btnOKClick);
    setButtonModalResult(btnCancel, kv::mrCancel);
}

void TSelectGiftFrm::doShow() { load(QString()); }

// The gifts into the marked list, none marked; an empty answer leaves the list closed.
void TSelectGiftFrm::load(const QString& condition)
{
    kv::DataSet rows;
    OpenServerQuery(GiftsSql + condition, QString(), rows);
    // The old rows go before the new answer is looked at. After an empty answer Temp stays closed,
    // which is why the other methods test isActive first.
    Temp->close();
    if (rows.isEmpty())
        return;
    Temp->createDataSet();
    for (rows.first(); !rows.eof(); rows.next()) {
        Temp->append();
        Temp->fieldByName(u"sel").setString(QStringLiteral("0"));
        // Values are copied one by one because the query has no sel column and the grid needs one
        // it can write to.
        Temp->fieldByName(u"Code").setString(rows.fieldByName(u"Code").asString());
        Temp->fieldByName(u"Name").setString(rows.fieldByName(u"name").asString());
        Temp->post();
    }
    Temp->acceptChanges();
    Temp->first();
}

// Searches for values that begin with the text: "A1" with the code button chosen looks for Code
// like A1%. Blank text leaves a lone %, which matches whatever is not null.
void TSelectGiftFrm::btnQueryClick()
{
    const QString text = edtSearch->text().trimmed();
    load((rbCode->isChecked() ? QStringLiteral(" where Code like ") : QStringLiteral(" where Name like "))
         + quotedSql(text + QLatin1Char('%')));
}

void TSelectGiftFrm::markAll(const QString& mark)
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    // Every row needs its own edit and post. The cursor ends past the last row, hence the return
    // to the first.
    for (Temp->first(); !Temp->eof(); Temp->next()) {
        Temp->edit();
        Temp->fieldByName(u"sel").setString(mark);
        Temp->post();
    }
    Temp->first();
}

void TSelectGiftFrm::toggleCurrent()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    // A value other than "1", blank included, turns into "1".
    Temp->edit();
    Temp->fieldByName(u"sel").setString(
        Temp->fieldByName(u"sel").asString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    Temp->post();
}

// Uses the filter both as the test and as the result: with sel='1' switched on, an empty set means
// that nothing is marked.
void TSelectGiftFrm::btnOKClick()
{
    if (Temp->isActive()) {
        Temp->setFilter(QStringLiteral("sel='1'"));
        Temp->setFiltered(true);
        if (!Temp->isEmpty()) {
            setModalResult(kv::mrOk);
            return;
        }
    }
    kv::messageDlg(QStringLiteral("至少选择一个商品"), kv::MessageKind::Error);
    // The refused filter is lifted again, otherwise the grid would stay blank and leave no row to
    // mark.
    if (Temp->isActive())
        Temp->setFiltered(false);
}
