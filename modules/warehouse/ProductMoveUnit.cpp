#include "ProductMoveUnit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "SelectDateFormStorU.h"

namespace warehouse {

namespace {

TWarehouseParams moveParams()
{
    TWarehouseParams p;
    p.formName = QStringLiteral("ProductMove");
    p.caption = QStringLiteral("商品移仓单");
    p.headerTable = QStringLiteral("MoveStorageList");
    p.linesTable = QStringLiteral("MoveStorageListMX");
    p.numberPrefix = QStringLiteral("YC");
    p.numberField.clear();
    p.searchTitle = QStringLiteral("商品移仓单");
    p.exportTitle = QStringLiteral("商品移仓单");
    p.reportTitle = QStringLiteral("商品移仓单");
    p.scanWarehouse = QStringLiteral("DM1");
    p.pricingWarehouse = QStringLiteral("DM1");
    p.required = {{QStringLiteral("QDDM"), QStringLiteral("请选择渠道！")},
                  {QStringLiteral("DM1"), QStringLiteral("请选择移出仓！")},
                  {QStringLiteral("DM2"), QStringLiteral("请选择移入仓！")}};
    p.saveInOpenMonth = true;
    p.wholeQuantities = true;
    p.rightsPrefix = QStringLiteral("011-004-");
    p.addRights({
        {"btnSave", "001"},
        {"btnNew", "002"},
        {"btnEdit", "003"},
        {"BtnCancel", "004"},
        {"btnDelete", "005"},
        {"confirm", "006"},
        {"Execute", "007"},
        {"Stop", "008"},
        {"btnLocate", "009"},
        {"ToolButton3", "010"},
        {"BtnPrint", "011"},
        {"ToolButton1", "012"},
        {"N1", "013"},
        {"N2", "013"},
        {"N3", "011"},
        {"N4", "011"},
    });
    p.toolbar = WarehouseToolbar(WarehouseStop::Unlinked);
    p.exportFields =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,DJ,ZK,JE,BZJ,BZJE,Remark")
            .split(u',');
    p.exportHeads = {QStringLiteral("单据编号:=djbh"), QStringLiteral("单据日期：=djrq"),
                     QStringLiteral("移出仓：=DM1MC"), QStringLiteral("移入仓：=DM2MC")};
    p.exportFeet = {QStringLiteral("制单人:=ZDR"), QStringLiteral("制单日期:=ZDRQ"), QStringLiteral("验收人:=Accepter"),
                    QStringLiteral("验收日期:=AccTime")};
    p.sizeGridLabels = {QStringLiteral("移出仓:"), QStringLiteral("移入仓：")};
    return p;
}

QString operatorWarehouse(const QString& user, const char* column)
{
    return QStringLiteral("EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user + QStringLiteral(" AND CKDM=")
           + QString::fromLatin1(column) + QStringLiteral(") OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
           + user + QStringLiteral(" )");
}

} // namespace

TProductMove::TProductMove() : TWarehouseDocument(moveParams(), Parties::Warehouses)
{
    confirm->setText(QStringLiteral("发出"));
    Execute->setText(QStringLiteral("验收"));
    ToolButton2->setVisible(false);
    setRowLabel(RZ12, QStringLiteral("移出仓"));
    setRowLabel(RZ13, QStringLiteral("移入仓"));
    // The additional information: sent and accepted instead of checked.
    for (const auto& [name, label, field] :
         {std::tuple{"RZ22", "发出日期", "SendTime"}, std::tuple{"RZ32", "发出人", "Sender"}}) {
        if (auto* e = findChild<kv::DBEdit*>(QString::fromLatin1(name))) {
            e->bind(CDS_main, QString::fromLatin1(field));
            setRowLabel(e, QString::fromUtf8(label));
        }
    }
    if (auto* sent = findChild<kv::DBEdit*>(QStringLiteral("RZ32"))) {
        for (auto* form : findChildren<QFormLayout*>()) {
            if (form->indexOf(sent) < 0)
                continue;
            for (const auto& [name, label, field] :
                 {std::tuple{"RZ24", "验收日期", "AccTime"}, std::tuple{"RZ34", "验收人", "Accepter"}}) {
                auto* e = new kv::DBEdit(QString::fromLatin1(name), this);
                e->bind(CDS_main, QString::fromLatin1(field));
                e->setProperty("kvAlwaysReadOnly", true);
                e->setReadOnly(true);
                form->addRow(QString::fromUtf8(label), e);
            }
        }
    }
    for (kv::DBCheckBox* box : StatePage->findChildren<kv::DBCheckBox*>())
        box->setVisible(box->objectName() == u"cbSend" || box->objectName() == u"cbAcception"
                        || box->objectName() == u"cbStop");

    BasecxComboBox2->clear();
    BasecxComboBox2->addItems({QStringLiteral("未发出"), QStringLiteral("发出"), QStringLiteral("全部")});
    BasecxComboBox2->setCurrentText(QStringLiteral("全部"));
    setRowLabel(BasecxComboBox2, QStringLiteral("发出"));
    cxComboBox1 = new QComboBox(BasecxComboBox2->parentWidget());
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("未验收"), QStringLiteral("验收"), QStringLiteral("全部")});
    cxComboBox1->setCurrentText(QStringLiteral("全部"));
    for (auto* form : findChildren<QFormLayout*>()) {
        int row = -1;
        QFormLayout::ItemRole role{};
        form->getWidgetPosition(BasecxComboBox2, &row, &role);
        if (row >= 0)
            form->insertRow(row + 1, QStringLiteral("验收"), cxComboBox1);
    }

    // The list filters above the document list, one under the other, so the list keeps its width.
    auto* listColumn = new QVBoxLayout;
    const auto panel = [this, listColumn](QRadioButton** radios, QToolButton** button, const char* name,
                                          const char* with, const char* without) {
        auto* box = new QGroupBox(this);
        auto* row = new QHBoxLayout(box);
        const char* captions[] = {with, without, "全部"};
        for (int i = 0; i < 3; ++i) {
            radios[i] = new QRadioButton(QString::fromUtf8(captions[i]), box);
            row->addWidget(radios[i]);
        }
        radios[2]->setChecked(true);
        *button = new QToolButton(box);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->setText(QStringLiteral("Replace"));
        row->addWidget(*button);
        listColumn->addWidget(box);
    };
    panel(RzRadioSend, &RzBitBtn6, "RzBitBtn6", "发出", "未发出");
    panel(RzRadioAccept, &RzBitBtn5, "RzBitBtn5", "验收", "未验收");
    panel(RzRadioPrint, &RzBitBtn7, "RzBitBtn7", "打印", "未打印");
    if (QBoxLayout* body = boxOf(layout(), DBGridEh1)) {
        const int at = body->indexOf(DBGridEh1);
        const int stretch = body->stretch(at);
        body->removeWidget(DBGridEh1);
        listColumn->addWidget(DBGridEh1, 1);
        body->insertLayout(at, listColumn, stretch);
    }

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Send"), QStringLiteral("发出"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    addDocumentLineColumns(*cxGrid1DBTableView1);
    cxGrid1DBTableView1->setDataSet(CDS_delta);

    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(Execute, &QToolButton::clicked, this, [this] { ExecuteClick(); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
    kv::connect(RzBitBtn6, &QToolButton::clicked, this, [this] { RzBitBtn6Click(); });
    kv::connect(RzBitBtn5, &QToolButton::clicked, this, [this] { RzBitBtn5Click(); });
    kv::connect(RzBitBtn7, &QToolButton::clicked, this, [this] { RzBitBtn7Click(); });
}

TProductMove::~TProductMove() = default;

void TProductMove::doShow()
{
    TPurchaseBase::doShow();
    loadDocumentList();
}

QString TProductMove::searchCondition()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    return QStringLiteral("((") + operatorWarehouse(user, "DM1") + QStringLiteral(") OR (")
           + operatorWarehouse(user, "DM2") + QStringLiteral(")) ");
}

QString TProductMove::stateConditions()
{
    QString condition = checkedCondition();
    const struct {
        QComboBox* box;
        const char* without;
        const char* with;
    } boxes[] = {{BasecxComboBox2, " and IsNull(send,'0')='0'", " and send>=1"},
                 {cxComboBox1, " and IsNull(Acception,'0')='0'", " and Acception>=1"}};
    for (const auto& b : boxes) {
        if (b.box->currentIndex() == 0)
            condition += QString::fromLatin1(b.without);
        else if (b.box->currentIndex() == 1)
            condition += QString::fromLatin1(b.with);
    }
    return condition;
}

bool TProductMove::refusedByState()
{
    const QString number = currentNumber();
    if (CallCheckOperationState(number, QStringLiteral("Send"), QStringLiteral("MoveStorageList"))) {
        kv::messageDlg(QStringLiteral("该单据已发出，操作取消！"), kv::MessageKind::Error);
        return true;
    }
    if (CallCheckOperationState(number, QStringLiteral("Stop"), QStringLiteral("MoveStorageList"))) {
        kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
        return true;
    }
    return false;
}

void TProductMove::btnNewClick()
{
    TWarehouseDocument::btnNewClick();
    try {
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("YC")));
        for (const char* flag : {"Send", "Acception"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
    } catch (...) {
        failHandler(btnNew, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TProductMove::pickWarehouse(const char* field)
{
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(field).setString(picker.Temp->fieldByName(u"storageID").asString());
}

void TProductMove::RZ12ButtonClick() { pickWarehouse("DM1"); }

void TProductMove::RZ13ButtonClick() { pickWarehouse("DM2"); }

void TProductMove::setDatedState(QToolButton* button, const QString& flag, const QString& person, const QString& date,
                                 const QString& warehouse, const QString& limitField, const QString& limitName,
                                 const QString& refusal)
{
    const QString number = currentNumber();
    // A move stopped meanwhile books nothing.
    if (CallCheckOperationState(number, QStringLiteral("Stop"), QStringLiteral("MoveStorageList"))) {
        kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
        button->setEnabled(true);
        refreshState();
        return;
    }
    QDate day;
    if (!TSelectDateFormStor::choose(CDS_main->fieldByName(warehouse).asString().trimmed(),
                                     CDS_main->fieldByName(limitField).asDateTime(), limitName, day)) {
        button->setEnabled(true);
        return;
    }
    setState(flag, person, date, day, refusal);
}

void TProductMove::confirmClick()
{
    confirm->setEnabled(false);
    try {
        if (!confirmAction(QStringLiteral("当前正在进行单据发出操作，请确认是否继续！"), QStringLiteral("Send"),
                           QStringLiteral("该单据已发出，操作取消！")))
            return;
        setDatedState(confirm, QStringLiteral("send"), QStringLiteral("sender"), QStringLiteral("sendTime"),
                      QStringLiteral("DM1"), QStringLiteral("DJRQ"), QStringLiteral("单据日期"),
                      QStringLiteral("可能由于系统繁忙，发出失败，请重新发出"));
    } catch (...) {
        failHandler(confirm, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TProductMove::ExecuteClick()
{
    Execute->setEnabled(false);
    try {
        if (CallCheckOperationState(currentNumber(), QStringLiteral("Acception"), QStringLiteral("MoveStorageList"))) {
            kv::messageDlg(QStringLiteral("该单据已验收，操作取消！"), kv::MessageKind::Error);
            Execute->setEnabled(true);
            refreshState();
            return;
        }
        setDatedState(Execute, QStringLiteral("Acception"), QStringLiteral("Accepter"), QStringLiteral("AccTime"),
                      QStringLiteral("DM2"), QStringLiteral("SendTime"), QStringLiteral("发出日期"),
                      QStringLiteral("可能由于系统繁忙，验收失败，请重新验收"));
    } catch (...) {
        failHandler(Execute, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TProductMove::StopClick()
{
    Stop->setEnabled(false);
    try {
        if (!confirmAction(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QStringLiteral("Stop"),
                           QStringLiteral("该单据已终止，操作取消！")))
            return;
        saveWithState({{QStringLiteral("Stop"), QStringLiteral("1")},
                       {QStringLiteral("Stoper"), OperatorName.trimmed()},
                       {QStringLiteral("StopTime"), QDateTime(GetServerDate(), QTime(0, 0))}});
    } catch (...) {
        failHandler(Stop, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TProductMove::RzBitBtn6Click()
{
    applyListFilter(RzRadioSend[0]->isChecked()   ? QStringLiteral("Send=1")
                    : RzRadioSend[1]->isChecked() ? QStringLiteral("Send=0 or send is null")
                                                  : QString());
}

void TProductMove::RzBitBtn5Click()
{
    applyListFilter(RzRadioAccept[0]->isChecked()   ? QStringLiteral("Acception=1")
                    : RzRadioAccept[1]->isChecked() ? QStringLiteral("Acception=0 or Acception is null")
                                                    : QString());
}

void TProductMove::RzBitBtn7Click()
{
    if (RzRadioPrint[0]->isChecked()) {
        QString count = QStringLiteral("1");
        bool ok = false;
        // Only a whole number reaches the filter.
        if (kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count)) {
            const int times = count.trimmed().toInt(&ok);
            if (ok) {
                applyListFilter(QStringLiteral("spare8>='") + QString::number(times) + QLatin1Char('\''));
                return;
            }
        }
        applyListFilter(QString());
        return;
    }
    applyListFilter(RzRadioPrint[1]->isChecked() ? QStringLiteral("spare8=0 or spare8 is null") : QString());
}

KV_REGISTER_CLASS(TProductMove)

} // namespace warehouse
