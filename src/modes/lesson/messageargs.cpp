/*
 * Fills printf-style placeholders by scanning the text once and taking the next typed value for
 * each conversion it recognises. The scanner passes the C library only a small format rebuilt from
 * checked characters, and only for numbers. Whatever it does not recognise is copied to the
 * output, so a faulty text still yields a readable message.
 */
#include "modes/lesson/messageargs.h"

#include <cstdio>

namespace quindle::lesson {

namespace {

// Integers are widened to long long to match the "lld" that is appended, and the other conversions
// always get a double, because a C format must agree with the type passed. A string value is
// returned unchanged, without the flags. snprintf cuts the result to the buffer if a very large
// width is asked for.
QString formatNumber(const QString &flagsText, QChar conversion, const MessageArg &arg)
{
    // `flagsText` holds only flags, digits and a dot (checked by the caller), so the C
    // format built from it is always well formed.
    char buf[128];
    const QByteArray flags = flagsText.toLatin1();
    if (conversion == QLatin1Char('i') || conversion == QLatin1Char('d')) {
        long long v = 0;
        if (const int *i = std::get_if<int>(&arg))
            v = *i;
        else if (const double *d = std::get_if<double>(&arg))
            v = static_cast<long long>(*d);
        else
            return std::get<QString>(arg);
        std::snprintf(buf, sizeof buf, ("%" + flags + "lld").constData(), v);
        return QString::fromLatin1(buf);
    }
    double v = 0;
    if (const int *i = std::get_if<int>(&arg))
        v = *i;
    else if (const double *d = std::get_if<double>(&arg))
        v = *d;
    else
        return std::get<QString>(arg);
    const char c = char(conversion.toLatin1());
    std::snprintf(buf, sizeof buf, ("%" + flags + c).constData(), v);
    return QString::fromLatin1(buf);
}

// A double gets Qt's default of six significant digits, so 0.1234567 becomes "0.123457".
QString asText(const MessageArg &arg)
{
    if (const QString *s = std::get_if<QString>(&arg))
        return *s;
    if (const int *i = std::get_if<int>(&arg))
        return QString::number(*i);
    return QString::number(std::get<double>(arg));
}

} // namespace

QString fillPlaceholders(const QString &format, const QList<MessageArg> &args)
{
    QString out;
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 >= format.size()) {
            out += c;
            break;
        }
        if (format[i + 1] == QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        // Collects at most seven flag, width and precision characters. In "%.2f" j stops at the f
        // and the flags are ".2", so 3.14159 comes out as "3.14".
        int j = i + 1;
        while (j < format.size() && j - i < 8 &&
               (format[j].isDigit() || format[j] == QLatin1Char('.') || format[j] == QLatin1Char('-') ||
                format[j] == QLatin1Char('+') || format[j] == QLatin1Char(' ')))
            ++j;
        const QChar conv = j < format.size() ? format[j] : QChar();
        static const QString kConversions = QStringLiteral("sidfge");
        // Only the percent sign is written here, and the scan goes on with the character after it:
        // "%5x" comes out unchanged, as ordinary text.
        if (conv.isNull() || !kConversions.contains(conv)) {
            out += c;
            continue;
        }
        const QString flagsText = format.mid(i + 1, j - i - 1);
        // Once the values run out, the whole placeholder is copied as written. %s ignores its
        // flags, so "%5s" does not pad.
        if (next >= args.size()) {
            out += format.mid(i, j - i + 1);
        } else if (conv == QLatin1Char('s')) {
            out += asText(args[next++]);
        } else {
            out += formatNumber(flagsText, conv, args[next++]);
        }
        // Moves to the conversion letter; the loop's own step then passes it.
        i = j;
    }
    return out;
}

} // namespace quindle::lesson
