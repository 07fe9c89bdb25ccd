/*
 * Adds an address and a port to the generic code-and-name list form and points that form at the
 * table UpdateServerList. A parameter block filled once and handed to the base constructor carries
 * the captions, SQL, field names and messages. The derived constructor then binds two more editors
 * to the base form's data set CDS_Main and extends its entry grid and list. Input is checked
 * twice: validators limit what can be typed, and checkFields looks at the record's fields for
 * missing values.
 */
#include "IPUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpressionValidator>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

TCodeListParams updateServerList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("UpdateServer");
    p.caption = QStringLiteral("更新服务器管理");
    p.entryCaption = QStringLiteral("服务器信息");
    p.codeLabel = QStringLiteral("服务器代码");
    p.nameLabel = QStringLiteral("服务器名称");
    p.table = QStringLiteral("UpdateServerList");
    p.codeField = QStringLiteral("SXDM");
    p.nameField = QStringLiteral("ServerName");
    p.listSql = QStringLiteral("Select * from UpdateServerList ");
    p.orderSql = QStringLiteral("order by SXDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("UpdateServerList");
    p.rightsCode = QStringLiteral("105-007");
    p.saveMessages = {QStringLiteral("请输入服务器代码！"), QStringLiteral("请输入服务器名称！"),
                      QStringLiteral("服务器代码重复,请重新输入！"), QStringLiteral("服务器名称重复,请重新输入！")};
    p.deleteConfirm = QStringLiteral("当前单位信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("单位信息加载错误！");
    p.exportFile = QStringLiteral("更新服务器管理.xls");
    p.exportTitle = QStringLiteral("更新服务器管理");
    // findChoices and findFields run in step by index: the third choice, IP地址, stands beside the
    // third field, IP. A choice added to one list needs its field at the same place in the other.
    p.findChoices = {QStringLiteral("服务器代码"), QStringLiteral("服务器名称"), QStringLiteral("IP地址"),
                     QStringLiteral("端口")};
    p.findFields = {QStringLiteral("SXDM"), QStringLiteral("ServerName"), QStringLiteral("IP"), QStringLiteral("Port")};
    p.saveRefusedDialogs = {QStringLiteral("主表数据保存失败！"), QStringLiteral("远程数据连接错误！")};
    p.deleteRefusedFollowUp = QStringLiteral("远程数据连接错误！");
    p.cancelReturnsToPrevious = true;
    p.findUpperCase = true;
    return p;
}

} // namespace

TUpdateServer::TUpdateServer() : TCodeListForm(updateServerList())
{
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), RzGroupBox1);
    RZ3->bind(CDS_Main, QStringLiteral("IP"));
    // Empty text matches this pattern too, so demanding an address is left to checkFields.
    RZ3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), RZ3));
    RZ5 = new kv::DBNumberEdit(QStringLiteral("RZ5"), RzGroupBox1);
    RZ5->bind(CDS_Main, QStringLiteral("Port"));
    // Five digits suffice for 65535. Every shorter text matches the first alternative of the
    // pattern below, so a port can be typed digit by digit: after 6553 a 5 completes 6553[0-5],
    // while a 6 fits no alternative.
    RZ5->setMaxLength(5);
    // 0 to 65535: a key that would leave the range is refused.
    RZ5->setValidator(new QRegularExpressionValidator(
        QRegularExpression(
            QStringLiteral("[0-9]{0,4}|[0-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5]")),
        RZ5));
    // Read once before the new widgets go in, so both rows derive from the same number: with a
    // count of 2 the address lands in row 2 and the port in row 3.
    const int row = entryRowCount();
    auto* ipLabel = new QLabel(QStringLiteral("IP 地址"), RzGroupBox1);
    ipLabel->setObjectName(QStringLiteral("Label3"));
    auto* portLabel = new QLabel(QStringLiteral("端口"), RzGroupBox1);
    portLabel->setObjectName(QStringLiteral("Label4"));
    entryLayout()->addWidget(ipLabel, row, 0);
    entryLayout()->addWidget(RZ3, row, 1);
    entryLayout()->addWidget(portLabel, row + 1, 0);
    entryLayout()->addWidget(RZ5, row + 1, 1);
    moveFocusOnEnter(RZ2);
    moveFocusOnEnter(RZ3);
    DBGridEh1->addColumn(QStringLiteral("IP"), QStringLiteral("IP地址"), 120);
    DBGridEh1->addColumn(QStringLiteral("Port"), QStringLiteral("端口号"), 60);
}

// Tests the text of the record's fields after trimming, so blanks count as missing, whereas a port
// of 0 counts as given. The editor passed along with each message is the one the message is about.
void TUpdateServer::checkFields()
{
    if (CDS_Main->fieldByName(u"IP").asString().trimmed().isEmpty())
        refuseSave(QStringLiteral("请输入更新服务器IP地址！"), RZ3);
    if (CDS_Main->fieldByName(u"Port").asString().trimmed().isEmpty())
        refuseSave(QStringLiteral("请输入更新服务器端口号！"), RZ5);
}

KV_REGISTER_CLASS(TUpdateServer)
