#include "zevav/evaluations/causwahl_anonym.h"

#include "zevav/evaluations/causwahl_anonym_anbindung.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_binaer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const char* const NETZDATEI = "netz.dat";
const char* const STOERUNGSDATEI = "stoerungen.dat";

QString tr_form(const char* text) { return QCoreApplication::translate("ui_auswahl_anonym", text); }

QString datei_im_jahr(int jahr, const char* name)
{
    return gib_anonym_datenverzeichnis() + QLatin1Char('/') + QString::number(jahr) + QLatin1Char('/') +
           QLatin1String(name);
}

}  // namespace

SAuswahlAnonymAnbindung& gib_auswahl_anonym_anbindung()
{
    static SAuswahlAnonymAnbindung anbindung;
    return anbindung;
}

QString gib_anonym_datenverzeichnis() { return gib_orvesta_root().absolutePath() + QStringLiteral("/daten"); }

QString pruefe_anonyme_jahresdaten(const QString& netzdatei, const QString& stoerungsdatei)
{
    for (const QString& pfad : {netzdatei, stoerungsdatei}) {
        const QFileInfo info(pfad);
        if (!info.exists() || !info.isFile()) return tr_form("Datei %1 nicht gefunden !").arg(pfad);
        if (!info.isReadable()) return tr_form("Datei %1 kann nicht gelesen werden.").arg(pfad);
        if (info.size() == 0) return tr_form("Datei %1 ist leer.").arg(pfad);
    }
    const QString fehler = pruefe_stoerungsdatei(CQString(stoerungsdatei));
    if (fehler.isEmpty() || fehler.contains(stoerungsdatei)) return fehler;
    return stoerungsdatei + QStringLiteral(": ") + fehler;
}

CAuswahl_anonym::CAuswahl_anonym(QWidget* eltern) : CDialog(eltern, CQString(), Qt::WindowFlags())
{
    baue_formular();
    fuelle_jahre();
    connect(buttonOk, &QPushButton::clicked, this, &CAuswahl_anonym::UebernehmenSlot);
    connect(ButtonAbbruch, &QPushButton::clicked, this, &QWidget::close);
}

CAuswahl_anonym::~CAuswahl_anonym() = default;

void CAuswahl_anonym::baue_formular()
{
    setObjectName(QStringLiteral("ui_auswahl_anonym"));
    setWindowTitle(tr_form("Auswahl Jahr"));
    resize(213, 100);
    setMinimumSize(200, 100);
    setSizeGripEnabled(true);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    NetzLabel_2 = new QLabel(this);
    NetzLabel_2->setObjectName(QStringLiteral("NetzLabel_2"));
    NetzLabel_2->setText(tr_form("Jahr"));
    QFont f = NetzLabel_2->font();
    f.setWeight(75);
    NetzLabel_2->setFont(f);
    NetzLabel_2->setMinimumWidth(40);
    NetzLabel_2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    NetzLabel_2->setWordWrap(false);
    gridLayout->addWidget(NetzLabel_2, 0, 0);

    comboBoxJahr = new CComboBox(this, CQString("comboBoxJahr"));
    comboBoxJahr->setObjectName(QStringLiteral("comboBoxJahr"));
    gridLayout->addWidget(comboBoxJahr, 0, 1, 1, 3);

    ButtonAbbruch = new QPushButton(this);
    ButtonAbbruch->setObjectName(QStringLiteral("ButtonAbbruch"));
    ButtonAbbruch->setText(tr_form("&Abbruch"));
    ButtonAbbruch->setShortcut(QKeySequence(tr_form("Alt+A")));
    gridLayout->addWidget(ButtonAbbruch, 1, 0, 1, 2);
    gridLayout->addItem(new QSpacerItem(240, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    buttonOk = new QPushButton(this);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    buttonOk->setText(tr_form("&Übernehmen"));
    buttonOk->setShortcut(QKeySequence(tr_form("Alt+Ü")));
    buttonOk->setAutoDefault(true);
    buttonOk->setDefault(true);
    gridLayout->addWidget(buttonOk, 1, 3);
}

void CAuswahl_anonym::fuelle_jahre()
{
    const QString pfad = gib_anonym_datenverzeichnis();
    const QDir daten(pfad);
    const QString fehlt = tr_form("Verzeichnis '%1' ist nicht vorhanden.").arg(pfad);
    if (!daten.exists()) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Auswahl_anonym: ") + fehlt));
        melde_kritisch(gib_hauptwidget(), gib_programmname(),
                       CQString(tr_form("Die Anwendung wurde fehlerhaft installiert !") + QStringLiteral("\n\n") + fehlt));
        return;
    }
    int jahre = 0;
    for (const QString& name : daten.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        bool ok = false;
        name.toInt(&ok, 10);
        if (!ok) continue;
        const QDir jahr(daten.absoluteFilePath(name));
        if (!QFileInfo(jahr.absoluteFilePath(QLatin1String(NETZDATEI))).isFile() ||
            !QFileInfo(jahr.absoluteFilePath(QLatin1String(STOERUNGSDATEI))).isFile())
            continue;
        comboBoxJahr->fuege_eintrag_ein(CQString(name), -1);
        ++jahre;
    }
    if (jahre == 0)
        melde_kritisch(gib_hauptwidget(), gib_programmname(),
                       CQString(tr_form("Die Anwendung wurde fehlerhaft installiert !") + QStringLiteral("\n\n") +
                                tr_form("Es sind keine Daten vorhanden.")));
}

void CAuswahl_anonym::UebernehmenSlot()
{
    fuebernommen = false;
    bool ok = false;
    const int jahr = comboBoxJahr->currentText().toInt(&ok, 10);
    // Without a year nothing is emptied: the loaded data stay.
    if (comboBoxJahr->count() == 0 || !ok) {
        melde_warnung(this, gib_programmname(), CQString(tr_form("Es ist kein Jahr ausgewählt. Die geladenen Daten bleiben erhalten.")));
        return;
    }
    const QString netzdatei = datei_im_jahr(jahr, NETZDATEI);
    const QString stoerungsdatei = datei_im_jahr(jahr, STOERUNGSDATEI);
    // A file that cannot be read is reported before anything is emptied.
    const QString fehler = pruefe_anonyme_jahresdaten(netzdatei, stoerungsdatei);
    if (!fehler.isEmpty()) {
        const QString text = tr_form("Die Daten des Jahres %1 können nicht eingelesen werden:").arg(jahr) +
                             QStringLiteral("\n\n") + fehler + QStringLiteral("\n\n") +
                             tr_form("Die geladenen Daten bleiben erhalten.");
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Auswahl_anonym: ") + text));
        melde_kritisch(this, gib_programmname(), CQString(text));
        return;
    }
    const SAuswahlAnonymAnbindung& a = gib_auswahl_anonym_anbindung();
    if (!a.leere_daten || !a.lade_daten) {
        CQCat::gib_instanz()->error(CQString("Auswahl_anonym: keine Anbindung an das Strommodul"));
        melde_warnung(this, gib_programmname(),
                      CQString(tr_form("Die Daten können hier nicht eingelesen werden. Die geladenen Daten bleiben erhalten.")));
        return;
    }
    gib_sv_privat_dirs_einlesennetzbin().setze_qwert(CQString(netzdatei));
    gib_sv_privat_dirs_einlesenstoebin().setze_qwert(CQString(stoerungsdatei));
    fuebernommen = true;
    close();
    setze_wartecursor(true);
    zeige_statusmeldung(CQString(tr_form("Speicher leeren")), 99999999);
    a.leere_daten();
    zeige_statusmeldung(CQString(tr_form("Daten Einlesen")), 99999999);
    setze_wartecursor(false);
    a.lade_daten();
}
