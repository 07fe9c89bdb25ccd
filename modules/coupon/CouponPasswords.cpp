#include "CouponPasswords.h"

#include <QRandomGenerator>

QStringList GeneratePasswords(int digits, int count, bool& ok)
{
    ok = false;
    if (count >= 99999 || count < 0 || digits < 0)
        return {};
    QRandomGenerator* source = QRandomGenerator::system();
    QStringList passwords;
    passwords.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString password(digits, u'0');
        for (int d = 0; d < digits; ++d)
            password[d] = QChar(u'0' + char16_t(source->bounded(10)));
        passwords << password;
    }
    ok = true;
    return passwords;
}
