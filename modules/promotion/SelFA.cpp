/*
 * Offers the schemes of SDTMScheme, ordered by SchemeID, for the choice of one. The constructor
 * ties the read-only grid to ADO_Scheme and doShow runs the query on showing. The OK button and a
 * double click share BitBtn1Click, which closes with mrOk and leaves the cursor on the chosen row.
 */
#include "SelFA.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TfrmSelFA::TfrmSelFA(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmSelFA"));
    setCaption(QStringLiteral("方案选择"));
    resize(720, 420);
    ADO_Scheme = new kv::DataSet(QStringLiteral("ADO_Scheme"), this);

    auto* layout = new QVBoxLayout(this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    // The field names are plain ASCII and the titles are not, hence fromLatin1 for the one and
    // fromUtf8 for the other.
    for (const auto& [field, title, width] :
         {std::tuple{"SchemeID", "方案代码", 110}, std::tuple{"SchemeName", "方案名称", 200},
          std::tuple{"BeginDatetime", "开始日期", 100}, std::tuple{"EndDatetime", "结束日期", 100},
          std::tuple{"TJLX", "调价类型", 70}})
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), width);
    DBGridEh1->setDataSet(ADO_Scheme);
    layout->addWidget(DBGridEh1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("确定(&O)"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消(&C)"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    kv::connect(BitBtn1, &QPushButton::clicked, this, &TfrmSelFA::BitBtn1Click);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TfrmSelFA::BitBtn1Click);
    setButtonModalResult(BitBtn2, kv::mrCancel);
}

void TfrmSelFA::doShow()
{
    OpenServerQuery(QStringLiteral("select * from SDTMScheme order by SchemeID"), QString(), *ADO_Scheme);
}

void TfrmSelFA::BitBtn1Click()
{
    // Reached by double click as well, so an empty list gives this warning either way and the form
    // stays open until a row exists or it is cancelled.
    if (!ADO_Scheme->isActive() || ADO_Scheme->isEmpty()) {
        kv::messageBox(QStringLiteral("对不起，没有可选择数据！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    setModalResult(kv::mrOk);
}
