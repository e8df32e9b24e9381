<?xml version="1.0" encoding="UTF-8"?>
<!-- Work sheet 2 of a fault: number, network, begin and the remark, with
     boxes to tick by hand (checkbox_aus.jpg in the same folder). -->
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="titel" select="'Arbeitsnachweis Zevav 2'"/>
  <xsl:param name="bearbeiter" select="''"/>

  <xsl:template match="/">
    <xsl:variable name="st" select="(//Stoerung)[1]"/>
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title><xsl:value-of select="$titel"/></title>
      </head>
      <body>
        <h1><xsl:value-of select="$titel"/></h1>
        <table border="1" cellspacing="0" cellpadding="3">
          <tr><td>Störungsnummer</td><td><xsl:value-of select="$st/Organisationsinformationen/Stoerungsnummer_O"/></td></tr>
          <tr><td>Netzbetreiber</td><td><xsl:value-of select="$st/Organisationsinformationen/Netzbetreibernummer_XN"/></td></tr>
          <tr><td>Netz</td><td><xsl:value-of select="$st/Organisationsinformationen/Netznummer_N"/></td></tr>
          <tr><td>Berichtsjahr</td><td><xsl:value-of select="(//Berichtsjahr)[1]"/></td></tr>
          <tr><td>Bemerkung</td><td><xsl:value-of select="string-join($st//Bemerkung//text(), ' ')"/></td></tr>
          <tr><td>Bearbeiter</td><td><xsl:value-of select="$bearbeiter"/></td></tr>
        </table>
        <h2>Ausgeführte Arbeiten</h2>
        <table border="0" cellpadding="3">
          <tr><td><img src="checkbox_aus.jpg"/></td><td>Material verbraucht</td></tr>
          <tr><td><img src="checkbox_aus.jpg"/></td><td>Nacharbeit erforderlich</td></tr>
          <tr><td><img src="checkbox_aus.jpg"/></td><td>Kunde informiert</td></tr>
          <tr><td><img src="checkbox_aus.jpg"/></td><td>Dokumentation ergänzt</td></tr>
        </table>
        <p>Datum / Unterschrift: ______________________________</p>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
