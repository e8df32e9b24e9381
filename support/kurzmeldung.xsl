<?xml version="1.0" encoding="UTF-8"?>
<!-- Short report of a fault: begin, voltage levels, fault type and cause,
     substation, equipment and place, counts and power, the report question,
     the restoration stages and the remarks. Parameters: titel, bearbeiter. -->
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="titel" select="'Kurzmeldung'"/>
  <xsl:param name="bearbeiter" select="''"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title><xsl:value-of select="$titel"/></title>
      </head>
      <body>
        <h1><xsl:value-of select="concat('Kurzmeldung ', (//Stoerungsnummer_O)[1])"/></h1>
        <p>
          <xsl:value-of select="concat('Berichtsjahr ', (//Berichtsjahr)[1])"/>
          <xsl:if test="$bearbeiter != ''">
            <xsl:value-of select="concat(' - Bearbeiter: ', $bearbeiter)"/>
          </xsl:if>
        </p>
        <table border="1" cellspacing="0" cellpadding="2">
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Zuständiges Regionalzentrum'"/>
            <xsl:with-param name="wert" select="(//km_regzentrum)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Leitstelle'"/>
            <xsl:with-param name="wert" select="(//km_leitstelle)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Störungsbeginn'"/>
            <xsl:with-param name="wert" select="(//Stoerungsbeginn_TA)[1]"/>
          </xsl:call-template>
          <tr>
            <td>Spannungsebene</td>
            <td>
              <xsl:value-of select="string-join((
                  if ((//km_sp10)[1] = 'Ja') then '10 kV' else (),
                  if ((//km_sp20)[1] = 'Ja') then '20 kV' else (),
                  if ((//km_sp30)[1] = 'Ja') then '30 kV' else (),
                  if ((//km_sp110)[1] = 'Ja') then '110 kV' else ()), ', ')"/>
            </td>
          </tr>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Fehlerart'"/>
            <xsl:with-param name="wert" select="(//Fehlerart_C)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Störungsanlass'"/>
            <xsl:with-param name="wert" select="(//Stoerungsanlass_A)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'VU-Beginn'"/>
            <xsl:with-param name="wert" select="(//km_vubeginn)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'UW-Bemerkung'"/>
            <xsl:with-param name="wert" select="(//km_uwbemerkung)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Betroffenes Betriebsmittel'"/>
            <xsl:with-param name="wert" select="(//km_bm)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Fehlerstelle/Ort/Straße'"/>
            <xsl:with-param name="wert" select="(//km_fo)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Anzahl betr. Netzstationen'"/>
            <xsl:with-param name="wert" select="(//km_anzstat)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Anzahl betr. Kundenstationen'"/>
            <xsl:with-param name="wert" select="(//km_anzkunde)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Ausgef. Wirkleistung (MW)'"/>
            <xsl:with-param name="wert" select="(//km_leistung)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Betroffene Gemeinden'"/>
            <xsl:with-param name="wert" select="(//km_gemeinde)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="zeile">
            <xsl:with-param name="titel" select="'Meldung laut Notfallmanagement-Handbuch erforderlich'"/>
            <xsl:with-param name="wert" select="(//murvask_zwangslage)[1]"/>
          </xsl:call-template>
        </table>
        <h2>Wiederversorgung</h2>
        <table border="1" cellspacing="0" cellpadding="2">
          <tr><th>Stufe</th><th>Uhr</th><th>nach min</th><th>Gemeinde/Ortsteil</th></tr>
          <xsl:call-template name="stufe">
            <xsl:with-param name="titel" select="'1. Teilversorgung'"/>
            <xsl:with-param name="zeit" select="(//km_vuende1)[1]"/>
            <xsl:with-param name="dauer" select="(//km_vudauer1)[1]"/>
            <xsl:with-param name="gemeinde" select="(//km_vugemeinde1)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="stufe">
            <xsl:with-param name="titel" select="'2. Teilversorgung'"/>
            <xsl:with-param name="zeit" select="(//km_vuende2)[1]"/>
            <xsl:with-param name="dauer" select="(//km_vudauer2)[1]"/>
            <xsl:with-param name="gemeinde" select="(//km_vugemeinde2)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="stufe">
            <xsl:with-param name="titel" select="'3. Teilversorgung'"/>
            <xsl:with-param name="zeit" select="(//km_vuende3)[1]"/>
            <xsl:with-param name="dauer" select="(//km_vudauer3)[1]"/>
            <xsl:with-param name="gemeinde" select="(//km_vugemeinde3)[1]"/>
          </xsl:call-template>
          <xsl:call-template name="stufe">
            <xsl:with-param name="titel" select="'Vollversorgung'"/>
            <xsl:with-param name="zeit" select="(//km_vuende)[1]"/>
            <xsl:with-param name="dauer" select="(//km_vudauer)[1]"/>
            <xsl:with-param name="gemeinde" select="(//km_vugemeinde)[1]"/>
          </xsl:call-template>
        </table>
        <h2>Bemerkungen</h2>
        <p><xsl:value-of select="(//km_bemerkung)[1]"/></p>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="zeile">
    <xsl:param name="titel"/>
    <xsl:param name="wert"/>
    <tr>
      <td><xsl:value-of select="$titel"/></td>
      <td>
        <xsl:value-of select="$wert"/>
        <xsl:if test="$wert/@text != '' and $wert/@text != string($wert)">
          <xsl:value-of select="concat(' (', $wert/@text, ')')"/>
        </xsl:if>
      </td>
    </tr>
  </xsl:template>

  <xsl:template name="stufe">
    <xsl:param name="titel"/>
    <xsl:param name="zeit"/>
    <xsl:param name="dauer"/>
    <xsl:param name="gemeinde"/>
    <tr>
      <td><xsl:value-of select="$titel"/></td>
      <td><xsl:value-of select="$zeit"/></td>
      <td><xsl:value-of select="$dauer"/></td>
      <td><xsl:value-of select="$gemeinde"/></td>
    </tr>
  </xsl:template>
</xsl:stylesheet>
