/*
 * Edits a rule script by typing or by clicking parameters and operators, which are put in at the
 * caret. LoadParameters fills the two lists from FA_Paramters and keeps the same codes and names
 * for the syntax check. Checked ties the steps together: the check window sets it, a change of the
 * text clears it, and btnOKClick refuses to close without it. The caller hands the text over with
 * setScript before showing the window and reads it back with script.
 */
#include "MakeCondition.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolBox>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Encoding.h"

#include "MakeCheck.h"

namespace {

// The list items show the description of a parameter; the code that goes into the script is kept
// under this role.
const int CodeRole = Qt::UserRole;

} // namespace

TfrmMakeCondition::TfrmMakeCondition(QWidget* parent) : TfrmBaseForm(parent)
{
    setObjectName(QStringLiteral("frmMakeCondition"));
    setCaption(QStringLiteral("条件选择"));
    resize(760, 480);

    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    dxNavBar1 = new QToolBox(this);
    dxNavBar1->setObjectName(QStringLiteral("dxNavBar1"));
    lbVipFields = new QListWidget(dxNavBar1);
    lbVipFields->setObjectName(QStringLiteral("lbVipFields"));
    lbPosFields = new QListWidget(dxNavBar1);
    lbPosFields->setObjectName(QStringLiteral("lbPosFields"));
    dxNavBar1->addItem(lbVipFields, QStringLiteral("VIP字段"));
    dxNavBar1->addItem(lbPosFields, QStringLiteral("数据集字段"));
    middle->addWidget(dxNavBar1, 1);

    auto* right = new QVBoxLayout;
    auto* operators = new QGridLayout;
    // The first text is both the button's caption and what a click puts into the script; the
    // second is the tooltip.
    const std::pair<const char*, const char*> buttons[] = {
        {"AND", "并且"},    {"OR", "或者"},     {">", "大于"},    {"<", "小于"},   {"=", "等于"},
        {">=", "大于等于"}, {"<=", "小于等于"}, {"<>", "不等于"}, {"+", "加"},     {"-", "减"},
        {"*", "乘"},        {"/", "除"},        {"(", "左括号"},  {")", "右括号"},
    };
    int index = 0;
    for (const auto& [caption, hint] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("btnOperator%1").arg(index + 1));
        button->setToolTip(QString::fromUtf8(hint));
        // Without focus on the button the memo keeps it, and typing can go on after a click.
        button->setFocusPolicy(Qt::NoFocus);
        // Seven buttons go in a row: "+" has index 8 and lands in row 1, column 1, under the name
        // btnOperator9.
        operators->addWidget(button, index / 7, index % 7);
        kv::connect(button, &QPushButton::clicked, this, [this, text = button->text()] { OperatorClick(text); });
        ++index;
    }
    right->addLayout(operators);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    right->addWidget(Memo1, 1);
    middle->addLayout(right, 3);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("脚本字符数不得大于5000字符！"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    chkShowStopped = new QCheckBox(QStringLiteral("显示停用参数"), this);
    chkShowStopped->setObjectName(QStringLiteral("chkShowStopped"));
    btnCheck = new QPushButton(QStringLiteral("检查语法"), this);
    btnCheck->setObjectName(QStringLiteral("btnCheck"));
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(Label1);
    bottom->addWidget(chkShowStopped);
    bottom->addStretch(1);
    bottom->addWidget(btnCheck);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    // A passed check holds for the text it saw only, so an edit, a click that inserts text or a
    // call of setScript makes a new check necessary.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Checked = false; });
    kv::connect(lbVipFields, &QListWidget::itemClicked, this, &TfrmMakeCondition::ParameterItemClick);
    kv::connect(lbPosFields, &QListWidget::itemClicked, this, &TfrmMakeCondition::ParameterItemClick);
    kv::connect(chkShowStopped, &QCheckBox::clicked, this, [this] { LoadParameters(chkShowStopped->isChecked()); });
    kv::connect(btnCheck, &QPushButton::clicked, this, &TfrmMakeCondition::btnCheckClick);
    kv::connect(btnOK, &QPushButton::clicked, this, &TfrmMakeCondition::btnOKClick);
    setButtonModalResult(btnCancel, kv::mrCancel);
    previewKeys();
    Checked = false;
}

QString TfrmMakeCondition::defaultScript()
{
    // PlaceCaret counts on this layout: a first line, then a second one that begins with two
    // blanks, "if" and a blank.
    return QStringLiteral("Begin \n  if  then\n    Result := #value\n  else\n    Result := '000';   \nEnd;");
}

int TfrmMakeCondition::scriptBytes(const QString& script)
{
    // The GBK text already holds one byte for each line break, and the count adds the second. "A",
    // a line break and one Chinese character give 1 + 1 + 2 bytes, plus 1, so 5.
    return static_cast<int>(kv::toGbk(script).size() + script.count(QLatin1Char('\n')));
}

QString TfrmMakeCondition::script() const { return Memo1->toPlainText(); }

void TfrmMakeCondition::setScript(const QString& script) { Memo1->setPlainText(script); }

// Parameters that are out of use are left out at first; the check box loads them on demand.
void TfrmMakeCondition::doShow()
{
    PlaceCaret();
    Memo1->setFocus();
    LoadParameters(false);
}

// Where the condition goes in the default script: on the second line, after "  if ".
void TfrmMakeCondition::PlaceCaret()
{
    const QString text = script();
    const int firstLine = static_cast<int>(text.indexOf(QLatin1Char('\n')));
    QTextCursor cursor = Memo1->textCursor();
    // In the default script the first line break is at 6, so the caret goes to 6 + 1 + 5 = 12,
    // between the two blanks before "then". The smaller value is taken because a short script, or
    // one without a line break, ends before that point; the caret then stands at the end.
    cursor.setPosition(
        std::min(static_cast<int>(text.size()), (firstLine < 0 ? static_cast<int>(text.size()) : firstLine) + 1 + 5));
    Memo1->setTextCursor(cursor);
}

// Codes and names are appended in pairs, so equal indexes belong together, which the check window
// relies on. It sees just what is loaded here: a stopped parameter used in the script gets a test
// row only if the stopped ones were loaded.
void TfrmMakeCondition::LoadParameters(bool all)
{
    VipCodes.clear();
    VipNames.clear();
    PosCodes.clear();
    PosNames.clear();
    const auto load = [all](const char* infoCode, QStringList& codes, QStringList& names, QListWidget* group) {
        group->clear();
        kv::DataSet rows;
        // A parameter whose state is NULL counts as in use.
        const QString inUse = all ? QString() : QStringLiteral(" and ISNULL(state,'1')='1'");
        OpenServerQuery(QStringLiteral("select * from FA_Paramters where InfoCode='%1'").arg(QLatin1String(infoCode))
                            + inUse + QStringLiteral(" order by tablename,seq"),
                        QString(), rows);
        for (rows.first(); !rows.eof(); rows.next()) {
            const QString code = rows.fieldByName(u"ParamterCode").asString();
            const QString name = rows.fieldByName(u"ParamterDescr").asString();
            codes.append(code);
            names.append(name);
            auto* item = new QListWidgetItem(name, group);
            item->setData(CodeRole, code);
        }
    };
    load("1", VipCodes, VipNames, lbVipFields);
    load("2", PosCodes, PosNames, lbPosFields);
}

// The text goes after the selection, which stays; without one, at the caret.
void TfrmMakeCondition::insertAfterSelection(const QString& text)
{
    QTextCursor cursor = Memo1->textCursor();
    // Moving the cursor to the end of the selection drops the selection; inserting while it stood
    // would replace the selected text.
    cursor.setPosition(cursor.selectionEnd());
    cursor.insertText(text);
    // textCursor() returned a copy, so the memo follows only when it is set back. The caret then
    // stands behind the new text, and the next click continues there.
    Memo1->setTextCursor(cursor);
    Memo1->setFocus();
}

void TfrmMakeCondition::ParameterItemClick(QListWidgetItem* item)
{
    if (item != nullptr)
        insertAfterSelection(item->data(CodeRole).toString());
}

void TfrmMakeCondition::OperatorClick(const QString& caption)
{
    // The words need blanks to stay apart from their neighbours, the signs do not: "AND" goes in
    // as " AND ", ">=" as it is. The upper-case copy serves the comparison only.
    const QString upper = caption.toUpper();
    insertAfterSelection(upper == QLatin1String("AND") || upper == QLatin1String("OR")
                             ? QLatin1Char(' ') + caption + QLatin1Char(' ')
                             : caption);
}

void TfrmMakeCondition::btnCheckClick()
{
    TfrmMakeCheck check(script(), VipCodes, VipNames, PosCodes, PosNames);
    // The result replaces the earlier state, so cancelling the check window also takes back a
    // check that had passed.
    Checked = check.showModal() == kv::mrOk;
}

void TfrmMakeCondition::btnOKClick()
{
    // The limit applies to the script with its parameter names, not to the text with test values;
    // exactly MaxScriptBytes is still accepted.
    if (scriptBytes(script()) > MaxScriptBytes) {
        kv::messageBox(QStringLiteral("脚本字符数过长！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    if (!Checked) {
        kv::messageBox(QStringLiteral("您的脚本尚未通过检查或者脚本检查出错，请检查后确定！"), QStringLiteral("提示"),
                       kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    setModalResult(kv::mrOk);
}
