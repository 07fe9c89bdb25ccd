/*
 * Lets the user try a rule script with sample values before it is accepted. On show, the words of
 * the script are matched against the parameter codes handed to the constructor, and each match
 * gets one input row. Leaving an input rebuilds the text in Memo2 from the untouched script, and
 * btnCheckClick runs the syntax check on that text. The answer goes back as the modal result,
 * which the condition editor turns into its Checked flag.
 */
#include "MakeCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/script/ScriptCheck.h"

#include "RuleParameters.h"

// The codes and names are parallel lists: the name at index i describes the code at index i, so
// both must be passed in the same order.
TfrmMakeCheck::TfrmMakeCheck(const QString& script, const QStringList& vipCodes, const QStringList& vipNames,
                             const QStringList& posCodes, const QStringList& posNames, QWidget* parent)
    : TfrmBaseForm(parent), m_script(script), m_vipCodes(vipCodes), m_vipNames(vipNames), m_posCodes(posCodes),
      m_posNames(posNames)
{
    setObjectName(QStringLiteral("frmMakeCheck"));
    setCaption(QStringLiteral("语法检查"));
    resize(900, 420);

    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    auto* left = new QGroupBox(QStringLiteral("原始字符"), this);
    left->setObjectName(QStringLiteral("GroupBox1"));
    Memo1 = new QPlainTextEdit(left);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    (new QVBoxLayout(left))->addWidget(Memo1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    m_rows = new QGridLayout(Panel1);
    m_rows->setAlignment(Qt::AlignTop);
    auto* right = new QGroupBox(QStringLiteral("测试字符"), this);
    right->setObjectName(QStringLiteral("GroupBox2"));
    Memo2 = new QPlainTextEdit(right);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    (new QVBoxLayout(right))->addWidget(Memo2);
    middle->addWidget(left, 1);
    middle->addWidget(Panel1, 1);
    middle->addWidget(right, 1);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    btnCheck = new QPushButton(QStringLiteral("检查语法"), this);
    btnCheck->setObjectName(QStringLiteral("btnCheck"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addStretch(1);
    bottom->addWidget(btnCheck);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    kv::connect(btnCheck, &QPushButton::clicked, this, &TfrmMakeCheck::btnCheckClick);
    setButtonModalResult(btnCancel, kv::mrCancel);
}

// BuildTestInputs only adds rows and never clears old ones, so a window counts on being shown
// once; the condition editor makes a new one for each check.
void TfrmMakeCheck::doShow()
{
    Memo1->setPlainText(m_script);
    BuildTestInputs();
    previewKeys();
}

void TfrmMakeCheck::BuildTestInputs()
{
    // The list starts and ends with a comma so that whole words are compared: with ",FAVIP_AGE,"
    // noted, the search for ",FAVIP_A," finds nothing and that word still gets its row.
    QString seen = QStringLiteral(",");
    for (const QString& word : ScriptWords(m_script)) {
        // The prefix chooses the list to search and must match in upper case, while the rest of
        // the code may differ in case. A word with neither prefix skips the search and keeps found
        // at -1.
        const QString prefix = word.left(6);
        const bool vip = prefix == QLatin1String("FAVIP_");
        const bool pos = prefix == QLatin1String("FAPOS_");
        const QStringList& codes = vip ? m_vipCodes : m_posCodes;
        int found = -1;
        for (int i = 0; i < codes.size() && (vip || pos); ++i)
            if (codes.at(i).compare(word, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        if (found < 0 || seen.contains(QLatin1Char(',') + word + QLatin1Char(',')))
            continue;
        seen += word + QLatin1Char(',');
        addTestRow(word, (vip ? m_vipNames : m_posNames).value(found), vip);
    }
}

void TfrmMakeCheck::addTestRow(const QString& code, const QString& name, bool hintOnHover)
{
    // The row number is the count before this field is appended, so the first field sits in grid
    // row 0 and is named Edit1.
    const int row = static_cast<int>(TestEdits.size());
    auto* label = new QLabel(name + QStringLiteral("："), Panel1);
    label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit(Panel1);
    edit->setObjectName(QStringLiteral("Edit%1").arg(row + 1));
    // The placeholder is more than a hint: RebuildTestText reads the parameter code back from it,
    // so it must stay the exact word from the script.
    edit->setPlaceholderText(code);
    if (hintOnHover)
        edit->setToolTip(code);
    m_rows->addWidget(label, row, 0);
    m_rows->addWidget(edit, row, 1);
    TestEdits.append(edit);
    kv::connect(edit, &QLineEdit::editingFinished, this, &TfrmMakeCheck::RebuildTestText);
}

void TfrmMakeCheck::RebuildTestText()
{
    // Each rebuild starts from m_script, because after a first replacement the parameter names are
    // gone from Memo2 and a changed value could not be put in. With 30 entered for FAVIP_AGE,
    // "FAVIP_AGE>18" becomes "30>18".
    QString text = m_script;
    for (QLineEdit* edit : TestEdits)
        text.replace(edit->placeholderText(), edit->text(), Qt::CaseInsensitive);
    Memo2->setPlainText(text);
}

void TfrmMakeCheck::btnCheckClick()
{
    // The filled-in text is checked, not m_script. A failed check leaves the window open, so other
    // values can be tried.
    if (kv::checkRuleScript(Memo2->toPlainText()).ok) {
        kv::messageBox(QStringLiteral("恭喜，检查通过！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        setModalResult(kv::mrOk);
        return;
    }
    kv::messageBox(QStringLiteral("语法错误！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                   kv::MessageKind::Error);
}
