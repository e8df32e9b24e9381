/*
 * Finds the std::function declarations of the source tree by reading its headers as text, and
 * compares a program's service table with the list of services still open. One walk over the tree
 * hands each header, stripped of comments, to a callback, and regular expressions pick out the
 * names. The resulting "header:name" keys are also what the table check uses to match its two
 * lists, so both must spell the header path relative to the source root.
 */
#include "tests/support/dienstpruefung.h"

#include "tests/support/testhilfen.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace orvesta::test {

namespace {

// Comments go first so that a declaration that is commented out, or an example in a comment, is
// not taken for a real one.
QString ohne_kommentare(QString text)
{
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression zeile(QStringLiteral("//[^\n]*"));
    text.remove(block);
    text.remove(zeile);
    return text;
}

// The names declared with a std::function type in one header text.
std::vector<std::string> funktionsglieder(const QString& text)
{
    std::vector<std::string> namen;
    // The name must be followed by ";", "=" or "{". A function parameter is followed by "," or ")"
    // and a function returning the type by "(", so neither matches.
    static const QRegularExpression name_danach(QStringLiteral("^\\s*[&*]?\\s*([A-Za-z_]\\w*)\\s*(;|=|\\{)"));
    int von = 0;
    const QString muster = QStringLiteral("std::function<");
    for (;;) {
        const int stelle = text.indexOf(muster, von);
        if (stelle < 0) break;
        int i = stelle + muster.size();
        // Counts nested angle brackets to find the end of the type: in
        // std::function<std::vector<int>()> the depth runs 1, 2, 1, 0, and i then stands just
        // behind the last ">".
        int tiefe = 1;
        while (tiefe > 0 && i < text.size()) {
            const QChar z = text.at(i++);
            if (z == QLatin1Char('<')) ++tiefe;
            else if (z == QLatin1Char('>')) --tiefe;
        }
        // The search goes on behind the whole type, so a std::function inside the argument list is
        // not found a second time.
        von = i;
        const QRegularExpressionMatch m = name_danach.match(text.mid(i, 200));
        if (m.hasMatch()) namen.push_back(m.captured(1).toStdString());
    }
    return namen;
}

}  // namespace

std::string dienstschluessel(const std::string& kopf, const std::string& name) { return kopf + ":" + name; }

namespace {

// Calls f(relative path, text without comments) for every header of the tree.
template <class F>
void fuer_jeden_kopf(F&& f)
{
    const QString wurzel = QString::fromStdString(quellpfad(""));
    QDirIterator it(wurzel, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        // Skipping empty parts drops a leading slash, so the first part is the top folder whether
        // or not the root path ends in one.
        const QString relativ = pfad.mid(wurzel.size()).section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);
        const QString oben = relativ.section(QLatin1Char('/'), 0, 0);
        if (oben == QLatin1String("tests") || oben == QLatin1String("benchmarks") || oben == QLatin1String("bench") ||
            oben == QLatin1String("build") || oben.startsWith(QLatin1Char('.')))
            continue;
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) continue;
        f(relativ.toStdString(), ohne_kommentare(QString::fromUtf8(datei.readAll())));
    }
}

}  // namespace

std::set<std::string> gib_deklarierte_funktionsglieder()
{
    // Members and variables typed by an alias count as well: the aliases of
    // the whole tree first.
    static const QRegularExpression alias(QStringLiteral("\\busing\\s+([A-Za-z_]\\w*)\\s*=\\s*std::function<"));
    std::vector<std::pair<std::string, QString>> koepfe;
    QStringList aliase;
    // An alias can be declared in one header and used in another, so the texts are kept and
    // searched after the aliases of the whole tree are known.
    fuer_jeden_kopf([&](const std::string& kopf, const QString& text) {
        koepfe.emplace_back(kopf, text);
        QRegularExpressionMatchIterator it = alias.globalMatch(text);
        while (it.hasNext()) aliase << it.next().captured(1);
    });
    const QRegularExpression mit_alias(QStringLiteral("(?:^|[;{}(,]|\\s)(?:static\\s+|inline\\s+|const\\s+)*(?:%1)\\s*[&*]?\\s+([A-Za-z_]\\w*)\\s*(?:;|=[^=]|\\{)")
                                           .arg(aliase.join(QLatin1Char('|'))));
    std::set<std::string> alle;
    for (const auto& [kopf, text] : koepfe) {
        for (const std::string& name : funktionsglieder(text)) alle.insert(dienstschluessel(kopf, name));
        // With no alias the pattern would have an empty type name and match unrelated code.
        if (aliase.isEmpty()) continue;
        QRegularExpressionMatchIterator it = mit_alias.globalMatch(text);
        while (it.hasNext()) alle.insert(dienstschluessel(kopf, it.next().captured(1).toStdString()));
    }
    return alle;
}

std::set<std::string> gib_deklarierte_funktionstypen()
{
    static const QRegularExpression alias(QStringLiteral("\\busing\\s+([A-Za-z_]\\w*)\\s*=\\s*std::function<"));
    std::set<std::string> alle;
    fuer_jeden_kopf([&](const std::string& kopf, const QString& text) {
        QRegularExpressionMatchIterator it = alias.globalMatch(text);
        while (it.hasNext()) alle.insert(dienstschluessel(kopf, it.next().captured(1).toStdString()));
    });
    return alle;
}

std::vector<std::string> pruefe_dienste(const std::vector<SDienst>& tabelle, const std::vector<SOffenerDienst>& offen)
{
    std::map<std::string, int> offene;
    for (const SOffenerDienst& o : offen) offene[dienstschluessel(o.kopf, o.name)] = o.teilsystem;
    std::vector<std::string> fehler;
    for (const SDienst& d : tabelle) {
        const std::string schluessel = dienstschluessel(d.kopf, d.name);
        const auto o = offene.find(schluessel);
        // Asked at the time of the check, so the program's registration must have run before.
        const bool gesetzt = d.gesetzt();
        // Unassigned but listed as open, or assigned and not listed, is the expected state and
        // gives no line. The two mixed cases are the failures.
        if (!gesetzt && o == offene.end())
            fehler.push_back(schluessel + ": nach dem Start nicht zugewiesen");
        else if (gesetzt && o != offene.end())
            fehler.push_back(schluessel + ": zugewiesen, steht aber noch in der Liste offener Dienste (Teilsystem " +
                             std::to_string(o->second) + ")");
    }
    return fehler;
}

}  // namespace orvesta::test
