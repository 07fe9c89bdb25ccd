#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "kv/excel/DesktopOpen.h"
#include "kv/excel/ExcelApplication.h"

#include "BiffRecords.h"

// For one test: what the Excel stand-in hands to the operator (its caption and a copy of each
// workbook's first sheet) and the files the desktop was asked to open (temporary ones removed
// after).
class HandOverRecorder {
public:
    HandOverRecorder()
    {
        m_oldOpener = kv::excel::setDesktopOpener([this](const QString& path) {
            opened.append(path);
            return true;
        });
        m_oldHook = kv::excel::ExcelApplication::setHandOverHook([this](kv::excel::ExcelApplication& app) {
            captions.append(app.caption());
            for (int i = 1; i <= app.workbookCount(); ++i)
                sheets.append(app.workbook(i).worksheet(1));
        });
    }
    ~HandOverRecorder()
    {
        kv::excel::setDesktopOpener(m_oldOpener);
        kv::excel::ExcelApplication::setHandOverHook(m_oldHook);
        for (const QString& path : opened)
            if (path.startsWith(QDir::tempPath() + QStringLiteral("/kv-excel-")))
                QFile::remove(path);
    }
    HandOverRecorder(const HandOverRecorder&) = delete;
    HandOverRecorder& operator=(const HandOverRecorder&) = delete;

    QStringList captions;
    QList<kv::excel::Worksheet> sheets;
    QStringList opened;

private:
    kv::excel::DesktopOpener m_oldOpener;
    kv::excel::ExcelApplication::HandOverHook m_oldHook;
};

// The first bytes of a file ("PK" for an .xlsx).
inline QByteArray fileHead(const QString& path, int bytes = 2) { return fileBytes(path).left(bytes); }
