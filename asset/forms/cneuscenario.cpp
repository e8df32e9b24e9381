/*
 * Collects the entries for a new scenario and decides when they may be accepted. The slots copy
 * the user's input into fname, fvorbelegen, fnetzbetreiber and ferfassungsjahr, and
 * pruefe_eingaben derives the state of the OK button from these four values, not from the widgets.
 * Code that changes one of them therefore has to call pruefe_eingaben afterwards. The Cszenario
 * object serves to look up whether a name is already taken.
 */
#include "asset/forms/cneuscenario.h"

#include "asset/cmengeobject.h"
#include "asset/engine/cszenario.h"
#include "evaluations/causwahl_mitfilter.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/clineedit.h"
#include "zevav/model/cvdnmisc.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

#include <initializer_list>

namespace {

QString roter_hinweis(const QString& text)
{
    // Escaped because the text lands inside HTML: a '<' in it would otherwise be read as the start
    // of a tag.
    return QStringLiteral("<html><head/><body><p><span style=\" color:#ff0000;\">%1</span></p></body></html>")
        .arg(text.toHtmlEscaped());
}

}  // namespace

CNeuScenario::CNeuScenario(QWidget* parent, const CQString& name)
    : CDialog(parent, name), fszenario(std::make_unique<Cszenario>())
{
    setWindowTitle(tr("Neues Szenario"));
    resize(300, 100);
    auto* gitter = new QGridLayout(this);
    const int abstand = gib_layout_abstand();
    gitter->setSpacing(abstand);
    gitter->setContentsMargins(gib_layout_rand(), abstand, abstand, abstand);

    auto* nameLabel = new QLabel(tr("Name"), this);
    QFont fett = nameLabel->font();
    fett.setWeight(75);
    nameLabel->setFont(fett);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setWordWrap(false);
    gitter->addWidget(nameLabel, 0, 0);
    nameEdit = new CLineEdit(this, CQString("nameEdit"));
    gitter->addWidget(nameEdit, 0, 1, 1, 2);

    checkAlle = new QCheckBox(tr("Alle Objekte vorbelegen"), this);
    checkAlle->setChecked(true);
    gitter->addWidget(checkAlle, 1, 0);

    nbLabel = new QLabel(tr("Netzbetreiber"), this);
    gitter->addWidget(nbLabel, 2, 0);
    nbAnzeige = new QLabel(roter_hinweis(tr("Bitte Netzbetreiber auswählen")), this);
    nbAnzeige->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nbAnzeige->setMinimumSize(130, 20);
    gitter->addWidget(nbAnzeige, 2, 1);
    nbButton = new QToolButton(this);
    nbButton->setText(tr("Auswahl NB"));
    gitter->addWidget(nbButton, 2, 2);

    jahrLabel = new QLabel(tr("Erfassungsjahr"), this);
    gitter->addWidget(jahrLabel, 3, 0);
    jahrBox = new QComboBox(this);
    jahrBox->addItem(QStringLiteral("0"));
    gitter->addWidget(jahrBox, 3, 1);

    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    gitter->addWidget(buttonBox, 5, 0);

    // Connected after the widgets have their first values, so setChecked and addItem above call no
    // slot. The closing pruefe_eingaben switches OK off, as the name is still empty.
    connect(nameEdit, &QLineEdit::textChanged, this, [this](const QString&) { name_slot(); });
    connect(checkAlle, &QCheckBox::stateChanged, this, &CNeuScenario::checkAlle_slot);
    connect(nbButton, &QToolButton::clicked, this, &CNeuScenario::netzbetreiber_slot);
    connect(jahrBox, &QComboBox::currentTextChanged, this, &CNeuScenario::erfassungsjahr_slot);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pruefe_eingaben();
}

// Defined here because the header only declares Cszenario, and the unique_ptr needs the full type
// to delete it.
CNeuScenario::~CNeuScenario() = default;

void CNeuScenario::pruefe_eingaben()
{
    bool ok = !fname.isEmpty();
    // Year 0 stands for no choice. Name 'A' with an operator and year 0 leaves OK off, year 2015
    // switches it on; without pre-filling the name is enough.
    if (fvorbelegen) ok = ok && !fnetzbetreiber.isEmpty() && ferfassungsjahr > 0;
    if (QPushButton* knopf = buttonBox->button(QDialogButtonBox::Ok)) knopf->setEnabled(ok);
}

void CNeuScenario::name_slot()
{
    fname = nameEdit->gib_text();
    // Runs on each change of the text, so the database is asked while the user is still typing; an
    // empty name is not looked up.
    if (!fname.isEmpty() && fszenario->db_finde(fname)) {
        const QString text = QStringLiteral("Ein Szenario mit dem Namen '%1' ist bereits vorhanden!").arg(fname);
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QMessageBox box(QMessageBox::Warning, tr("Neues Szenario"), text, QMessageBox::Ok, this);
            box.exec();
        } else {
            CQCat::gib_instanz()->error(CQString(text));
        }
        // The text stays in the field but the name counts as missing, which keeps OK off until the
        // user changes it.
        fname.clear();
    }
    pruefe_eingaben();
}

void CNeuScenario::checkAlle_slot(int astate)
{
    fvorbelegen = astate == Qt::Checked;
    nbAnzeige->setEnabled(fvorbelegen);
    nbButton->setEnabled(fvorbelegen);
    jahrLabel->setEnabled(fvorbelegen);
    jahrBox->setEnabled(fvorbelegen);
    if (fvorbelegen) {
        // Operator and year survive switching pre-filling off, so both can be shown again here.
        nbAnzeige->setText(fnetzbetreiber.isEmpty() ? roter_hinweis(tr("Bitte Netzbetreiber auswählen"))
                                                    : QString(fnetzbetreiber));
        jahrBox->setCurrentText(QString::number(ferfassungsjahr));
    } else {
        nbAnzeige->setText(fnetzbetreiber);
    }
    pruefe_eingaben();
}

void CNeuScenario::netzbetreiber_slot()
{
    CAuswahl_mitFilter auswahl(this, CQString("auswahlNB"));
    auswahl.zeige_filter(false);
    auswahl.zeige_spalte(1);
    auswahl.setze_ueberschrift(CQString("Nummer"), 0, 100);
    auswahl.setze_ueberschrift(CQString("Netzbetreibername"), 1, 400);
    CVDNmisc* vdn = CVDNmisc::gib_instanz();
    if (vdn && vdn->gib_netzbetreiber_namen()) auswahl.setze_daten(*vdn->gib_netzbetreiber_namen());
    if (auswahl.exec() != QDialog::Accepted) return;
    uebernehme_netzbetreiber(auswahl.gib_schluessel());
}

void CNeuScenario::uebernehme_netzbetreiber(const CQString& nummer)
{
    fnetzbetreiber = nummer;
    if (!fnetzbetreiber.isEmpty()) {
        CQString name;
        CVDNmisc* vdn = CVDNmisc::gib_instanz();
        if (vdn && vdn->gib_netzbetreiber_namen()) {
            const auto& namen = *vdn->gib_netzbetreiber_namen();
            const auto it = namen.find(fnetzbetreiber);
            if (it != namen.end()) name = it->second;
        }
        nbAnzeige->setText(fnetzbetreiber + QLatin1Char(' ') + name);
        // The years belong to one operator, so the old choice is dropped. It is reset by hand
        // because the blocker keeps erfassungsjahr_slot from running while the list is rebuilt;
        // the box then shows its first entry, 0, in step with this field.
        ferfassungsjahr = 0;
        const QSignalBlocker sperre(jahrBox);
        jahrBox->clear();
        jahrBox->addItem(QStringLiteral("0"));
        CMengeObject menge;
        for (int32_t jahr : menge.gib_erfassungsjahre(nullptr, nullptr, fnetzbetreiber, nullptr))
            jahrBox->addItem(QString::number(jahr));
    }
    pruefe_eingaben();
}

void CNeuScenario::erfassungsjahr_slot(const QString& atext)
{
    bool ok = false;
    const int jahr = atext.toInt(&ok, 10);
    // Text that is no number keeps the last year.
    if (ok) ferfassungsjahr = jahr;
    pruefe_eingaben();
}

void CNeuScenario::setze_speichern_unter(const CQString& aname)
{
    // From here on pruefe_eingaben asks for the name alone, so the hidden fields cannot hold OK
    // back.
    fvorbelegen = false;
    for (QWidget* w : std::initializer_list<QWidget*>{checkAlle, nbLabel, jahrLabel, jahrBox, nbAnzeige, nbButton})
        w->hide();
    {
        // The given name is the loaded scenario's: it does not pass the check.
        const QSignalBlocker sperre(nameEdit);
        nameEdit->setze_text(aname);
    }
    // With the signal blocked name_slot has not run: in a new dialog fname is still empty, and OK
    // stays off until the user changes the text.
    pruefe_eingaben();
}
