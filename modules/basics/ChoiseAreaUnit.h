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

    // The single-choice chooser over the rows (code, name) of sql, the codes in left not offered and
    // current chosen at the start. False when cancelled, or after a failure shown as
    // "远程连接错误！！！！"; otherwise code is the chosen code and name its name (both empty when
    // nothing is chosen).
    static bool chooseOne(const QString& caption, const QString& sql, const QString& current, const QSet<QString>& left,
                          QString& code, QString& name);

protected:
    void doShow() override;
};
