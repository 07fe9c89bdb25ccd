#pragma once

#include <QSet>

#include "kv/rtl/Form.h"

class QLabel;
class QListWidget;
class QPushButton;

// The two-list chooser: entries "code---name" move between the choices (NAreaList) and the chosen
// entries (AreaList). The caller fills both lists, sets SingleChoice, shows it modally and reads
// AreaList after OK.
class TChoiseArea : public kv::Form {
    Q_OBJECT
    Q_PROPERTY(bool SingleChoice MEMBER SingleChoice)
public:
    TChoiseArea();

    bool SingleChoice = false;

    QLabel* Label1;
    QLabel* Label2;
    QListWidget* NAreaList;
    QListWidget* AreaList;
    QPushButton* btnAdd;
    QPushButton* btnDelete;
    QPushButton* RzBitBtn1;
    QPushButton* RzBitBtn2;

    void btnAddClick();
    void btnDeleteClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

    // An entry's code: the text before its first "-", trimmed; its name: the text after "---", trimmed.
    static QString entryCode(const QString& entry);
    static QString entryName(const QString& entry);
    static QString entryText(const QString& code, const QString& name);

    // One code chosen from the rows (code, name) of a statement: the codes in left are not offered,
    // the entry of current starts in the chosen list, extraEntry (when not empty and its code is not
    // among the rows) among the choices. True after OK, with chosen the code (empty when nothing was
    // chosen); false after Cancel. A failure to read or show shows "远程连接错误！！！！" (followed by
    // the error's text when withErrorText) and raises kv::EAbort.
    static bool chooseOne(const QString& caption, const QString& sql, const QString& current, QString& chosen,
                          const QString& extraEntry = {}, const QSet<QString>& left = {}, bool withErrorText = false);

protected:
    void doShow() override;
};
