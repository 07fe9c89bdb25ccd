#include "OrderSpSingleCodeSetUnit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "GridEnterRule.h"

namespace {

QLineEdit* readOnly(QWidget* parent, QFormLayout* form, const char* name, const QString& caption)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    form->addRow(caption, edit);
    return edit;
}

} // namespace

TOrderSpSingleCodeSet::TOrderSpSingleCodeSet()
{
    setObjectName(QStringLiteral("OrderSpSingleCodeSet"));
    setCaption(QStringLiteral("订货商品简码设置"));
    KuanXiang = new kv::DataSet(QStringLiteral("KuanXiang"), this);
    PoDuan = new kv::DataSet(QStringLiteral("PoDuan"), this);
    SpList = new kv::DataSet(QStringLiteral("SpList"), this);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    LoadCacheTable(*SpList, QStringLiteral("SpList"), QStringLiteral("SpList内存表加载"));
    CDS_Main->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 50, SpList,
                             QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    kv::Field style = CDS_Main->addLookupField(QStringLiteral("KXMC"), kv::FieldType::String, 30, KuanXiang,
                                               QStringLiteral("KXDM"), QStringLiteral("KXDM"), QStringLiteral("KXMC"));
    style.setLookupEditable(true);
    kv::Field wave = CDS_Main->addLookupField(QStringLiteral("PDMC"), kv::FieldType::String, 30, PoDuan,
                                              QStringLiteral("PDDM"), QStringLiteral("PDDM"), QStringLiteral("PDMC"));
    wave.setLookupEditable(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("订货商品简码、款向、波段设置"), this));
    auto* form = new QFormLayout;
    edtClassCode = readOnly(this, form, "edtClassCode", QStringLiteral("订货大类代码"));
    edtClassName = readOnly(this, form, "edtClassName", QStringLiteral("订货大类名称"));
    edtFair = readOnly(this, form, "edtFair", QStringLiteral("订货类型名称"));
    layout->addLayout(form);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90),
                                 true);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 140),
                                 true);
    DBGridEh1->addColumn(QStringLiteral("SPSingleCode"), QStringLiteral("商品简码"), 80);
    DBGridEh1->addColumn(QStringLiteral("KXMC"), QStringLiteral("所属款向"), 90);
    DBGridEh1->addColumn(QStringLiteral("PDMC"), QStringLiteral("所属波段"), 90);
    layout->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSave = kv::createButton(this, "btnSave", QStringLiteral("保存"));
    btnClose = kv::createButton(this, "btnClose", QStringLiteral("退出"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    kv::connect(btnSave, &QPushButton::clicked, this, &TOrderSpSingleCodeSet::btnSaveClick);
    kv::connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    InstallGridEnterRule(DBGridEh1, {{QStringLiteral("ProductID"), QStringLiteral("ProductName")},
                                     QStringLiteral("SPSingleCode"),
                                     QStringLiteral("SPSingleCode"),
                                     [this] { btnSaveClick(); }});
    resize(640, 400);
}

TOrderSpSingleCodeSet::~TOrderSpSingleCodeSet() = default;

void TOrderSpSingleCodeSet::doShow()
{
    kv::centreOnMainForm(*this);
    DBGridEh1->setFocus();
}

void TOrderSpSingleCodeSet::btnSaveClick()
{
    if (kv::messageDlg(QStringLiteral("请问确定保存修改的内容么？"), kv::MessageKind::Information,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    bool saved = false;
    try {
        CDS_Main->checkBrowseMode();
        saved = !CDS_Main->pendingChanges() || SaveADODataSet(*CDS_Main);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) {
        kv::messageDlg(QStringLiteral("保存发生异常..."), kv::MessageKind::Error);
        return;
    }
    setModalResult(kv::mrOk);
}
