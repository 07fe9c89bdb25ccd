/*
 * Provides the common part of windows that compare one period with another on a pivot cube. The
 * constructor turns TQContrastValues into the window's controls and connects them, so that
 * wayChanged and followPeriod keep the contrast dates in step with the chosen way and the period.
 * A derived window calls startRun first and queries only if it returns true, then builds its SQL
 * from shopCondition and productCondition. startRun also stores the header lines that the export
 * writes later.
 */
#include "TQContrastBaseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"

#include "TerminalNames_p.h"
#include "TerminalPivot.h"

namespace till {

namespace {

const char* const kContrastShop = "cxButtonEdit4";
const char* const kContrastProduct = "cxButtonEdit2";
const char* const kWay = "cxComboBox2";

// The dates are addressed by number: 1 and 2 are the period, 3 and 4 the contrast, so date n has
// its counterpart at n + 2.
QString dateName(int n) { return QStringLiteral("cxDateEdit%1").arg(n); }

StatWindowValues contrastWindowValues(const TQContrastValues& v)
{
    StatWindowValues values;
    values.formName = QString::fromLatin1(v.formName);
    values.caption = QString::fromUtf8(v.caption);
    values.exportRight = QString::fromLatin1(v.exportRight);
    values.failureText = true;
    values.waitText = QStringLiteral("ddd");
    StatConditionValues& c = values.condition;
    c.dates = {{dateName(1), QStringLiteral("日    期"), QString(), true, true},
               {dateName(2), QStringLiteral("至"), QString(), false, true},
               {dateName(3), QStringLiteral("对比日期"), QString(), false, true},
               {dateName(4), QStringLiteral("至"), QString(), false, true}};
    c.boxes = {{name(kContrastShop), QStringLiteral("商店"), StatPicker::Customer, QStringLiteral("经销商多选"),
                QString::fromLatin1(v.shopPrefix), !v.keyFilter, QString(),
                QStringLiteral(" and SXDM IN ('3','7','8')"), false, QString()},
               {name(kContrastProduct), QStringLiteral("商品"), StatPicker::Product, QStringLiteral("商品多选"),
                QStringLiteral(" and  ProductID "), !v.keyFilter, QString(), QString(), false, QString()}};
    // The order gives way() its meaning. The optional blank entry becomes index 3 and acts like
    // index 1: the contrast dates are emptied and locked.
    QStringList ways = {QStringLiteral("默认方式(同去年同期对比)"), QStringLiteral("不对比"),
                        QStringLiteral("自定义。。。")};
    if (v.emptyFourthWay)
        ways << QString();
    c.choices = {{name(kWay), QStringLiteral("对比方式"), ways, ways.first()}};
    return values;
}

} // namespace

// m_contrast copies the pointers, not the text, and the menu actions read the caption long after
// construction. The strings passed in must therefore outlive the window, as literals do.
TTQContrastBase::TTQContrastBase(const TQContrastValues& values)
    : TStatWindow(contrastWindowValues(values)), m_contrast(values)
{
    Cube = new TStatCube(QString::fromUtf8(values.caption), this);
    Cube->setMissingColumnsEmpty(true);
    body->addWidget(Cube, 1);
    kv::connect(Condition->choice(name(kWay)), &QComboBox::currentIndexChanged, this, [this] { wayChanged(); });
    for (int n = 1; n <= 2; ++n)
        kv::connect(date(n), &QDateEdit::dateChanged, this, [this, n] { followPeriod(n); });
    // m_lines is read when the action fires, so the export carries the lines of the last run that
    // passed startRun, and none before the first.
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Cube->exportExcel(QString::fromUtf8(m_contrast.caption), m_lines, 6); });
    N2 = addMenuItem("N2", "显示格式", [this] { Cube->setupFields(QStringLiteral("0"), true); });
    N1 = addMenuItem("N1", "保存格式", [this] { Cube->saveLayout(); });
    N5 = addMenuItem("N5", "清除格式",
                     [this] { DeleteListLayout(Cube->layoutQuery(), QString::fromUtf8(m_contrast.caption)); });
}

TTQContrastBase::~TTQContrastBase() = default;

int TTQContrastBase::way() const { return Condition->choice(name(kWay))->currentIndex(); }

QDateEdit* TTQContrastBase::date(int n) const { return Condition->date(dateName(n)); }

void TTQContrastBase::doShow()
{
    TStatWindow::doShow();
    Condition->choice(name(kWay))->setCurrentIndex(0);
    // Called explicitly because setting index 0 emits no change signal when the index is already
    // 0.
    wayChanged();
}

// The contrast dates are first reset to their minimum, which serves as the blank value here, and
// only then filled for way 0. Changing to the custom way therefore starts with both dates blank
// and editable.
void TTQContrastBase::wayChanged()
{
    for (int n = 3; n <= 4; ++n) {
        date(n)->setDate(date(n)->minimumDate());
        date(n)->setEnabled(way() == 2);
    }
    if (way() == 0) {
        followPeriod(1);
        followPeriod(2);
    }
}

void TTQContrastBase::followPeriod(int n)
{
    if (way() != 0)
        return;
    QDateEdit* contrast = date(n + 2);
    // An empty period date empties its counterpart too. Otherwise, 2024-03-15 in date 1 puts
    // 2023-03-15 into date 3.
    contrast->setDate(PivotDay(date(n)).isEmpty() ? contrast->minimumDate() : date(n)->date().addYears(-1));
}

bool TTQContrastBase::startRun(bool datesRequired)
{
    // Lets pending events finish before the controls are read.
    QCoreApplication::processEvents();
    // Shows the message, moves the focus to the control at fault and yields false, so each check
    // can return its result directly.
    const auto refuse = [](QWidget* w, const QString& message) {
        kv::messageDlg(message, kv::MessageKind::Error);
        w->setFocus();
        return false;
    };
    if (datesRequired && PivotDay(date(1)).isEmpty())
        return refuse(date(1), QStringLiteral("起始日期不能为空！"));
    if (datesRequired && PivotDay(date(2)).isEmpty())
        return refuse(date(2), QStringLiteral("结束日期不能为空！"));
    if (Condition->text(name(kContrastShop)).isEmpty())
        return refuse(Condition->box(name(kContrastShop)), QStringLiteral("商店不能为空，请选择！"));
    Condition->orderDates(dateName(1), dateName(2));
    Condition->orderDates(dateName(3), dateName(4));
    // Built after both pairs are ordered, so the header shows the dates the run uses. A refused
    // run never gets here and leaves the earlier lines in place.
    m_lines = {QStringLiteral("日期: ") + date(1)->text().trimmed() + QStringLiteral("---") + date(2)->text().trimmed(),
               QStringLiteral("对比日期：") + date(3)->text().trimmed() + QStringLiteral("---")
                   + date(4)->text().trimmed(),
               QStringLiteral("商店：") + Condition->box(name(kContrastShop))->text(),
               QStringLiteral("对比方式：") + Condition->choiceText(name(kWay)),
               QStringLiteral("商品：") + Condition->box(name(kContrastProduct))->text()};
    return true;
}

QString TTQContrastBase::shopCondition() const { return Condition->condition(name(kContrastShop)); }

QString TTQContrastBase::productCondition() const { return Condition->condition(name(kContrastProduct)); }

} // namespace till
