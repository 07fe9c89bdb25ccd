#pragma once

#include <QString>

#include "kv/widgets/ButtonEdit.h"

namespace warehouse {

// A multiple-choice picker for a filter edit: on OK the edit shows the picker's caption and the
// condition becomes prefix + the picker's fragment (none when the fragment is empty).
template <class Picker>
void PickMany(Picker& picker, const QString& mode, kv::ButtonEdit* edit, const QString& prefix, QString& condition)
{
    picker.SelectMode = mode;
    if (picker.showModal() != kv::mrOk)
        return;
    edit->setText(picker.ResultCaption);
    condition = picker.ResultCondition.trimmed().isEmpty() ? QString() : prefix + picker.ResultCondition;
}

} // namespace warehouse
