/*
 * Runs a picker in multiple-choice mode and turns the choice into a caption and an SQL condition.
 */
#include "kv/framework/PickerUnit.h"
#include "kv/widgets/ButtonEdit.h"

#include "ShopPickerSteps_p.h"

bool PickMany(TPickerForm& picker, const QString& mode, kv::ButtonEdit* edit, const QString& column, QString& condition)
{
    picker.SelectMode = mode;
    // Leaving here keeps the old text and condition.
    if (picker.showModal() != kv::mrOk)
        return false;
    edit->setText(picker.ResultCaption);
    condition = picker.ResultCondition.trimmed().isEmpty()
                    ? QString()
                    : QStringLiteral(" and  ") + column + QLatin1Char(' ') + picker.ResultCondition;
    return true;
}
