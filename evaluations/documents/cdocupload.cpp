/*
 * Stores document files in a folder under names made of a record's prefix and a running number,
 * and provides the dialog that asks for the description. Free functions build checked paths and
 * copy or delete the files of one prefix; they return an empty string when nothing failed, else
 * the messages. The dialog works in two steps: its button checks the description and closes it,
 * then the caller runs speichere_dokument to copy the file. The target folder is shared by all
 * dialogs and has to be set before that second step.
 */
#include "evaluations/documents/cdocupload.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

CQString& ordner_der_klasse()
{
    // One folder for all instances, created empty on first use; the static setter and getter both
    // work on it.
    static CQString ordner;
    return ordner;
}

QString tr_form(const char* text) { return QCoreApplication::translate("docupload", text); }

// The plain files of the folder whose names match prefix* (any case),
// sorted by name without regard to case. Links are left out: their targets
// may lie outside the folder.
QStringList dokumentdateien(const CQString& ordner, const CQString& prefix)
{
    QDir dir(ordner);
    // The prefix "A7_" becomes the pattern "A7_*".
    dir.setNameFilters({QString(prefix) + QLatin1Char('*')});
    dir.setFilter(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

}  // namespace

CQString gib_dokumentpfad(const CQString& ordner, const CQString& name)
{
    const QString n(name);
    // The name must be a single path component. Both kinds of slash are refused on every platform,
    // and an empty folder is refused because "/" plus the name would point to the root directory.
    if (ordner.isEmpty() || n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n == QLatin1String("..") ||
        n == QLatin1String("."))
        return CQString();
    const QString pfad = QString(ordner) + QLatin1Char('/') + n;
    const QFileInfo info(pfad);
    // A link (or a chain of them) is taken only when it resolves into the
    // folder itself; a dangling one never.
    if (info.isSymLink() && !liegt_aufgeloest_in(pfad, QString(ordner))) return CQString();
    // Whether the file exists is not checked, so the function also serves for targets still to be
    // created. Folder "/d" and name "D001.pdf" give "/d/D001.pdf".
    return CQString(pfad);
}

CQString kopiere_dokumente(const CQString& ordner, const CQString& quell_prefix, const CQString& ziel_prefix,
                           const CQString& ziel_ordner)
{
    // Without a folder there is nothing to copy (the working directory is
    // never taken instead).
    if (ordner.isEmpty()) return CQString();
    QString fehler;
    // An empty target folder means copying within the source folder, where only the prefix tells
    // the copies apart.
    const CQString ziel = ziel_ordner.isEmpty() ? ordner : ziel_ordner;
    for (const QString& name : dokumentdateien(ordner, quell_prefix)) {
        const QString quelle = QString(ordner) + QLatin1Char('/') + name;
        // The old prefix is cut off by length and the new one put in front: "A7_D001.pdf" copied
        // from "A7_" to "B9_" becomes "B9_D001.pdf". Cutting by length also fits names that match
        // the prefix only in another case.
        const QString neu = QString(ziel_prefix) + name.mid(quell_prefix.length());
        // The new name stays in the target folder and overwrites nothing.
        const QString zielpfad = gib_dokumentpfad(ziel, CQString(neu));
        // exists follows links and reports false for a dangling one, hence the separate link test.
        // The copy stands last, so it runs only when the target name is valid and free.
        if (zielpfad.isEmpty() || QFileInfo::exists(zielpfad) || QFileInfo(zielpfad).isSymLink() ||
            kopiere_qdatei(CQString(quelle), CQString(zielpfad), false, false) != 0)
            fehler += QCoreApplication::translate("CDocUpload", "Fehler beim Kopieren von '%1' nach '%2'")
                          .arg(quelle, neu) +
                      QStringLiteral("<BR>");
    }
    // A failed file does not stop the others, and copies already made stay; the text has one entry
    // per failure.
    return CQString(fehler);
}

CQString loesche_dokumente(const CQString& ordner, const CQString& prefix)
{
    if (ordner.isEmpty()) return CQString();
    // An empty prefix would turn the pattern into "*" and match all files in the folder, so it is
    // reported as an error instead of being carried out.
    if (prefix.isEmpty())
        return CQString(
            QCoreApplication::translate("CDocUpload", "loesche_dokumente: Kein  Dokumenten-Prefix angegeben"));
    QString fehler;
    QDir dir(ordner);
    dir.setNameFilters({QString(prefix) + QLatin1Char('*')});
    // Links are deleted as links; their targets stay.
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot | QDir::System);
    // entryList returns a finished list, so deleting files during the loop does not disturb it.
    for (const QString& name : dir.entryList()) {
        // The name filter reads *, ? and [ in the prefix as wildcards. Prefix "A?" would list
        // "AB1.pdf"; this literal comparison leaves that file alone.
        if (!name.startsWith(prefix, Qt::CaseInsensitive)) continue;
        const QString pfad = QString(ordner) + QLatin1Char('/') + name;
        if (!QFile::remove(pfad))
            fehler += QCoreApplication::translate("CDocUpload", "Fehler beim Löschen von '%1'").arg(pfad) +
                      QStringLiteral("<BR>");
    }
    return CQString(fehler);
}

CDocUpload::CDocUpload(CQTableView* liste, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), fliste(liste)
{
    // The form has to be built first, since the lines below use its fields and buttons.
    baue_form();
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    for (CLineEdit* e : {linefileEdit, linedescEdit}) {
        e->setze_fehlerfarbe(pflicht);
        e->setze_pflicht(true);
    }
    fdatei = CQString();
    connect(pokButton, &QPushButton::clicked, this, &CDocUpload::upload_doc);
    connect(linefileEdit, &QLineEdit::textChanged, this, &CDocUpload::filedesc_slot);
    connect(linedescEdit, &QLineEdit::textChanged, this, &CDocUpload::filedesc_slot);
    // Closing a dialog counts as rejecting it, so exec does not return Accepted and callers store
    // nothing.
    connect(pbreakButton, &QPushButton::clicked, this, &QDialog::close);
    // No textChanged has arrived yet, so this first call sets the button's initial state: disabled
    // while the fields are empty.
    pruefe_eingaben();
}

CDocUpload::~CDocUpload() = default;

void CDocUpload::baue_form()
{
    setObjectName(QStringLiteral("docupload"));
    resize(656, 143);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    textfileLabel = new QLabel(this);
    textfileLabel->setObjectName(QStringLiteral("textfileLabel"));
    gridLayout->addWidget(textfileLabel, 0, 0);
    linefileEdit = new CLineEdit(this);
    linefileEdit->setObjectName(QStringLiteral("linefileEdit"));
    gridLayout->addWidget(linefileEdit, 0, 1, 1, 3);
    psearchButton = new QPushButton(this);
    psearchButton->setObjectName(QStringLiteral("psearchButton"));
    psearchButton->setMinimumWidth(100);
    gridLayout->addWidget(psearchButton, 0, 4);
    textdescLabel = new QLabel(this);
    textdescLabel->setObjectName(QStringLiteral("textdescLabel"));
    gridLayout->addWidget(textdescLabel, 1, 0);
    linedescEdit = new CLineEdit(this);
    linedescEdit->setObjectName(QStringLiteral("linedescEdit"));
    gridLayout->addWidget(linedescEdit, 1, 1, 1, 3);
    gridLayout->addItem(new QSpacerItem(20, 21, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 4);
    gridLayout->addItem(new QSpacerItem(430, 21, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0, 1, 3);
    pokButton = new QPushButton(this);
    pokButton->setObjectName(QStringLiteral("pokButton"));
    pokButton->setMinimumWidth(100);
    gridLayout->addWidget(pokButton, 4, 3);
    pbreakButton = new QPushButton(this);
    pbreakButton->setObjectName(QStringLiteral("pbreakButton"));
    pbreakButton->setMinimumWidth(100);
    gridLayout->addWidget(pbreakButton, 4, 4);
    QWidget::setTabOrder(pokButton, pbreakButton);

    setWindowTitle(tr_form("Dokument Upload"));
    textfileLabel->setText(tr_form("Datei"));
    psearchButton->setText(tr_form("Suchen..."));
    psearchButton->setToolTip(tr_form("Suchen lokaler Dokumente zum Hochladen"));
    textdescLabel->setText(tr_form("Beschreibung"));
    pokButton->setText(tr_form("Upload"));
    pokButton->setToolTip(QString());
    pbreakButton->setText(tr_form("Abbruch"));
}

void CDocUpload::setze_dokumentenordner(const CQString& ordner)
{
    // This changes the folder for every dialog, open ones included, because speichere_dokument
    // reads it when it runs.
    ordner_der_klasse() = ordner;
    CQCat::gib_instanz()->info(CQString("sdoc:") + ordner);
}

CQString CDocUpload::gib_dokumentenordner() { return ordner_der_klasse(); }

void CDocUpload::setze_datei(const CQString& pfad)
{
    fdatei = pfad;
    // Setting the text triggers filedesc_slot, which brings the button's state up to date.
    linefileEdit->setText(pfad);
}

void CDocUpload::setze_beschreibung(const CQString& text) { linedescEdit->setText(text); }

CQString CDocUpload::gib_beschreibung() const { return CQString(linedescEdit->text()); }

void CDocUpload::setze_modus(bool uebernehmen)
{
    fuebernehmen = uebernehmen;
    // Only true changes the form; a later call with false resets the flag but does not unlock the
    // fields or restore the caption.
    if (uebernehmen) {
        linefileEdit->setEnabled(false);
        psearchButton->setEnabled(false);
        pokButton->setText(tr("Übernehmen"));
    }
}

void CDocUpload::pruefe_eingaben()
{
    // Fields holding nothing but blanks count as empty.
    pokButton->setEnabled(!linefileEdit->text().trimmed().isEmpty() && !linedescEdit->text().trimmed().isEmpty());
}

void CDocUpload::filedesc_slot() { pruefe_eingaben(); }

// Only checks and closes; the file is copied when the caller then calls speichere_dokument.
void CDocUpload::upload_doc()
{
    const QString beschreibung = linedescEdit->text();
    // Without a list, or with one that has no model, the duplicate check is skipped.
    if (QAbstractItemModel* modell = fliste ? fliste->model() : nullptr) {
        for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
            // Column 0 holds the descriptions. The comparison is exact, so "Plan" and "plan" may
            // stand side by side.
            if (modell->index(zeile, 0).data().toString() == beschreibung) {
                CQMessageBox::warning(gib_hauptwidget(), gib_programmname(),
                                      CQString(tr("Fehler beim Upload!") + QStringLiteral("<BR>") +
                                               tr("Ein Dokument mit dieser Beschreibung ist bereits vorhanden!")));
                // Returning without accept keeps the dialog open, so the user can correct the
                // description.
                return;
            }
        }
    }
    accept();
}

bool CDocUpload::speichere_dokument(const bool* temporaer)
{
    // The source is read from the field, not from fdatei, because the search below overwrites
    // fdatei with each name it tries.
    const QString quelle = linefileEdit->text();
    if (ordner_der_klasse().isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Fehler beim Upload!") + QStringLiteral("<BR>") +
                                        tr("Kein Dokumentenordner eingestellt")));
        return false;
    }
    const QString name = QFileInfo(quelle).fileName();
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot is kept: "scan.v2.pdf" gives "pdf".
    const QString endung = punkt < 0 ? QString() : name.mid(punkt + 1);
    const bool mit_prefix = !fprefix.isEmpty();
    // The number's width and the limit belong together: three digits reach 999, six digits 999999.
    // Changing one means changing the other.
    const int breite = mit_prefix ? 3 : 6;
    const int maximum = mit_prefix ? 999 : 999999;
    QString ziel;
    // The search takes the lowest free number. With "D000.pdf" and "D001.pdf" present under the
    // prefix, the result is "D002.pdf"; gaps left by deleted files are filled again. The extension
    // is part of the name, so "D000.txt" does not block "D000.pdf".
    for (int n = 0;; ++n) {
        if (n > maximum) {
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                   CQString(tr("Fehler beim Upload!") + QStringLiteral("<BR>") +
                                            tr("Zu viele Dateien (max.  %1)").arg(maximum)));
            return false;
        }
        // fdatei is kept without the prefix, the form in which names are stored. The extension is
        // inserted last, so a percent sign in it is not taken for a placeholder.
        fdatei = CQString(QStringLiteral("D%1.%2").arg(n, breite, 10, QLatin1Char('0')).arg(endung));
        ziel = QString(ordner_der_klasse()) + QLatin1Char('/') + QString(fprefix) + QString(fdatei);
        // A dangling link also occupies the name, although exists reports false for it.
        if (!QFileInfo::exists(ziel) && !QFileInfo(ziel).isSymLink()) break;
    }
    // A prefix with a separator would lead out of the folder.
    if (gib_dokumentpfad(ordner_der_klasse(), fprefix + fdatei).isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Fehler beim Upload!") + QStringLiteral("<BR>") +
                                        tr("Fehler beim Öffnen von %1").arg(ziel)));
        return false;
    }
    CQCat::gib_instanz()->debug(CQString("src:") + CQString(quelle) + CQString(" dst:") + CQString(ziel));
    const int ergebnis = kopiere_qdatei(CQString(quelle), CQString(ziel), false, false);
    if (ergebnis != 0) {
        // Result 1 makes the message name the source; other errors name the target.
        const QString pfad = ergebnis == 1 ? quelle : ziel;
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Fehler beim Upload!") + QStringLiteral("<BR>") +
                                        tr("Fehler beim Öffnen von %1").arg(pfad)));
        return false;
    }
    // The source is deleted only after the copy has succeeded, and only when the caller passed a
    // pointer to true; a null pointer leaves it in place. A failure to delete it does not change
    // the result, since the document is already stored.
    if (temporaer && *temporaer) QFile::remove(quelle);
    return true;
}
