/*
 * Turns a word, a table and two field names into a complete code list with an additional remark
 * field. A subclass passes the result of fairList to the constructor, which hands it to
 * TCodeListForm and then adds RZ3 to the entry fields the base has built. Searching goes through
 * findCondition, which steps in just for the case of no chosen item.
 */
#include "FairCodeListBase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

TFairCodeList::TFairCodeList(const TCodeListParams& params) : TCodeListForm(params)
{
    setFormStyle(kv::FormStyle::StayOnTop);
    auto* label = new QLabel(QStringLiteral("备注"), RzGroupBox1);
    label->setObjectName(QStringLiteral("Label4"));
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), RzGroupBox1);
    RZ3->bind(CDS_Main, QStringLiteral("Remark"));
    // Read once before anything is added, so that the label and its editor land in the same new
    // row.
    const int row = entryRowCount();
    entryLayout()->addWidget(label, row, 0);
    entryLayout()->addWidget(RZ3, row, 1);
    moveFocusOnEnter(RZ2);
}

TFairCodeList::~TFairCodeList() = default;

TCodeListParams TFairCodeList::fairList(const QString& formName, const QString& caption, const QString& word,
                                        const QString& table, const QString& codeField, const QString& nameField)
{
    // With the word 款向 the code label becomes 款向代码, the first save message 请输入款向代码！ and the export
    // file 基础款向.xls.
    TCodeListParams p;
    p.formName = formName;
    p.caption = caption;
    p.entryCaption = word;
    p.codeLabel = word + QStringLiteral("代码");
    p.nameLabel = word + QStringLiteral("名称");
    p.table = table;
    p.codeField = codeField;
    p.nameField = nameField;
    p.listSql = QStringLiteral("Select * from %1 ").arg(table);
    p.orderSql = QStringLiteral("order by %1 ").arg(codeField);
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = table;
    p.entityWord = word;
    p.saveMessages = {QStringLiteral("请输入%1代码！").arg(word), QStringLiteral("请输入%1名称！").arg(word),
                      QStringLiteral("%1代号重复,请重新输入！").arg(word),
                      QStringLiteral("%1名称重复,请重新输入！").arg(word)};
    p.loadFailureText = word + QStringLiteral("信息加载错误！");
    p.exportFile = QStringLiteral("基础%1.xls").arg(word);
    p.exportTitle = QStringLiteral("基础") + word;
    p.findChoices = {word + QStringLiteral("代码"), word + QStringLiteral("名称")};
    // A refused save is shown, not only logged.
    p.logFailures = true;
    p.noRights = true;
    return p;
}

bool TFairCodeList::findCondition(QString& where)
{
    // An empty condition together with true means a search without restriction, not a cancelled
    // one.
    if (cxComboBox1->currentIndex() < 0) {
        where.clear();
        return true;
    }
    return TCodeListForm::findCondition(where);
}
