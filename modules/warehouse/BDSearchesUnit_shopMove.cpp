#include "BDSearchesUnit_shopMove.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace warehouse {

namespace {

QPointer<TBDSearches_shopMove> theSearch;

QGroupBox* stateGroup(QWidget* parent, const char* name, const char* title, const char* yes, const char* no)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(box);
    for (const char* caption : {yes, no, "全部"}) {
        auto* b = new QRadioButton(QString::fromUtf8(caption), box);
        b->setChecked(qstrcmp(caption, "全部") == 0);
        row->addWidget(b);
    }
    return box;
}

// The chosen item of a state group: 0 the state set, 1 not set, 2 全部.
int chosen(QGroupBox* box)
{
    const QList<QRadioButton*> buttons = box->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return 2;
}

} // namespace

TBDSearches_shopMove::TBDSearches_shopMove()
{
    setObjectName(QStringLiteral("BDSearches_shopMove"));
    setCaption(QStringLiteral("单据查找"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_Search = new kv::DataSet(QStringLiteral("CDS_Search"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    LoadCacheTable(*CustomerList, QStringLiteral("customerList"), QStringLiteral("CustomerList内存表"));

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    kv::connect(RzEdit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            RzEdit1->setText(text.toUpper());
    });
    fields->addRow(QStringLiteral("单据编号"), RzEdit1);
    for (const auto& [edit, name] :
         {std::pair{&RzDateTimeEdit1, "RzDateTimeEdit1"}, std::pair{&RzDateTimeEdit2, "RzDateTimeEdit2"}}) {
        *edit = new QDateEdit(this);
        (*edit)->setObjectName(QString::fromLatin1(name));
        (*edit)->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    fields->addRow(QStringLiteral("日期从"), RzDateTimeEdit1);
    fields->addRow(QStringLiteral("到"), RzDateTimeEdit2);
    const auto party = [this, fields](kv::ButtonEdit** edit, const char* name, const char* label, const char* column,
                                      QString* condition) {
        *edit = new kv::ButtonEdit(this);
        (*edit)->setObjectName(QString::fromLatin1(name));
        fields->addRow(QString::fromUtf8(label), *edit);
        kv::ButtonEdit* e = *edit;
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [e, column, condition] {
            TCustomerSel picker;
            if (picker.showModal() != kv::mrOk)
                return;
            e->setText(picker.Temp->fieldByName(u"customerName").asString().trimmed());
            *condition = QStringLiteral(" and %1=").arg(QLatin1String(column))
                         + quotedSql(picker.Temp->fieldByName(u"customerID").asString().trimmed());
        });
    };
    party(&cxButtonEdit2, "cxButtonEdit2", "移  入  仓", "DM1", &DM1Condition);
    party(&cxButtonEdit1, "cxButtonEdit1", "移  出  仓", "DM2", &DM2Condition);
    RadioGroup1 = stateGroup(this, "RadioGroup1", "执行", "执行", "未执行");
    RadioGroup2 = stateGroup(this, "RadioGroup2", "审核", "审核", "未审核");
    RadioGroup3 = stateGroup(this, "RadioGroup3", "终止", "终止", "未终止");
    for (QGroupBox* box : {RadioGroup1, RadioGroup2, RadioGroup3})
        fields->addRow(box);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (const auto& [button, name, text] :
         {std::tuple{&RzBitBtn1, "RzBitBtn1", "检索"}, std::tuple{&RzBitBtn2, "RzBitBtn2", "退出"}}) {
        *button = new QToolButton(this);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->setText(QString::fromUtf8(text));
        buttons->addWidget(*button);
    }
    buttons->addStretch();
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { close(); });

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setMultiSelect(true);
    for (const auto& [field, title] : {std::pair{"DJBH", "单据编号"},
                                       std::pair{"MoveRQ", "移店日期"},
                                       std::pair{"DM1", "移入方"},
                                       std::pair{"DM2", "移出方"},
                                       std::pair{"SL", "数量"},
                                       std::pair{"JE", "金额"},
                                       std::pair{"BZJE", "标准金额"},
                                       std::pair{"Spare8", "打印次数"},
                                       std::pair{"Checked", "审核"},
                                       std::pair{"Checker", "审核人"},
                                       std::pair{"CheckTime", "审核日期"},
                                       std::pair{"Executed", "执行"},
                                       std::pair{"Executer", "执行人"},
                                       std::pair{"ExecuteTime", "执行日期"},
                                       std::pair{"Stop", "终止"},
                                       std::pair{"Stoper", "终止人"},
                                       std::pair{"StopTime", "终止日期"},
                                       std::pair{"ZDR", "制单人"},
                                       std::pair{"ZDRQ", "制单日期"},
                                       std::pair{"Remark", "备注"}})
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    DBGridEh1->setDataSet(CDS_Search);
    DBGridEh1->setContextMenuPolicy(Qt::ActionsContextMenu);
    N1 = new QAction(QStringLiteral("具体数据"), DBGridEh1);
    N1->setObjectName(QStringLiteral("N1"));
    N2 = new QAction(QStringLiteral("全部记录"), DBGridEh1);
    N2->setObjectName(QStringLiteral("N2"));
    DBGridEh1->addAction(N1);
    DBGridEh1->addAction(N2);
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] { N1Click(); });
    layout->addWidget(DBGridEh1, 1);
}

TBDSearches_shopMove::~TBDSearches_shopMove() = default;

void TBDSearches_shopMove::doShow()
{
    const QDate today = GetServerDate();
    RzDateTimeEdit1->setDate(today.addMonths(-1));
    RzDateTimeEdit2->setDate(today);
}

void TBDSearches_shopMove::doClose(kv::CloseAction& action)
{
    DM1Condition.clear();
    DM2Condition.clear();
    action = kv::CloseAction::Free;
}

QString TBDSearches_shopMove::searchStatement() const
{
    kv::MainWindow* main = kv::mainWindow();
    const QString user = quotedSql(main ? main->UserCode.trimmed() : QString());
    const auto manages = [&user](const char* party) {
        return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user + QStringLiteral(" AND CKDM=")
               + QLatin1String(party) + QStringLiteral(") OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
               + user + QStringLiteral(" ))");
    };
    QString sql = QStringLiteral(" select * from shopMoveList WHERE (") + manages("DM1") + QStringLiteral(" OR ")
                  + manages("DM2") + u')';
    if (!RzEdit1->text().trimmed().isEmpty())
        sql += QStringLiteral(" and DJBH=") + quotedSql(RzEdit1->text().trimmed());
    sql += QStringLiteral(" and moveRQ>=") + quotedSql(RzDateTimeEdit1->text());
    sql += QStringLiteral(" and moveRQ<=") + quotedSql(RzDateTimeEdit2->text());
    if (!cxButtonEdit2->text().isEmpty())
        sql += DM1Condition;
    if (!cxButtonEdit1->text().isEmpty())
        sql += DM2Condition;
    const struct {
        QGroupBox* box;
        const char* column;
    } states[] = {{RadioGroup1, "executed"}, {RadioGroup2, "checked"}, {RadioGroup3, "stop"}};
    for (const auto& s : states) {
        const int item = chosen(s.box);
        if (item == 0)
            sql += QStringLiteral(" and %1='1'").arg(QLatin1String(s.column));
        else if (item == 1)
            sql += QStringLiteral(" and %1<>'1'").arg(QLatin1String(s.column));
    }
    return sql;
}

void TBDSearches_shopMove::RzBitBtn1Click()
{
    CDS_Search->close();
    OpenServerQuery(searchStatement(), QString(), *CDS_Search);
}

void TBDSearches_shopMove::N1Click()
{
    if (!Header || !CDS_Search->isActive() || CDS_Search->isEmpty())
        return;
    Header->close();
    OpenServerQuery(QStringLiteral("select * from shopMoveList where djbh=")
                        + quotedSql(CDS_Search->fieldByName(u"DJBH").asString().trimmed()),
                    QString(), *Header);
    if (Header->isEmpty() && Lines)
        Lines->close();
    setWindowState(Qt::WindowMinimized);
}

void TBDSearches_shopMove::N2Click()
{
    if (!Header || !CDS_Search->isActive())
        return;
    DBGridEh1->selectAllRows();
    QStringList numbers;
    for (int row : DBGridEh1->selectedRows())
        numbers << quotedSql(CDS_Search->valueAt(row, CDS_Search->fieldByName(u"DJBH").index()).toString().trimmed());
    if (numbers.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择需要检索的记录！"), kv::MessageKind::Information);
        return;
    }
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        Header->close();
        OpenServerQuery(QStringLiteral("select * from shopMoveList where 1=1 and  djbh in (") + numbers.join(u',')
                            + QStringLiteral(") Order by DJBH"),
                        QString(), *Header);
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    setWindowState(Qt::WindowMinimized);
}

void OpenShopMoveSearch(kv::DataSet* header, kv::DataSet* lines)
{
    if (!theSearch)
        theSearch = new TBDSearches_shopMove;
    theSearch->Header = header;
    theSearch->Lines = lines;
    theSearch->show();
    theSearch->setWindowState(Qt::WindowMaximized);
}

void CloseShopMoveSearch()
{
    if (theSearch)
        theSearch->close();
}

KV_REGISTER_CLASS(TBDSearches_shopMove)

} // namespace warehouse
