<?xml version="1.0" encoding="UTF-8"?>
<!-- Water fault report: one table per element that holds values (the record's general
     data, its data block, its lines of text), each value with its element
     name. Parameters: titel, bearbeiter. -->
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="titel" select="'Störung Wasser'"/>
  <xsl:param name="bearbeiter" select="''"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title><xsl:value-of select="$titel"/></title>
      </head>
      <body>
        <h1><xsl:value-of select="$titel"/></h1>
        <xsl:if test="$bearbeiter != ''">
          <p><xsl:value-of select="concat('Bearbeiter: ', $bearbeiter)"/></p>
        </xsl:if>
        <xsl:apply-templates select="//*[*[not(*) and normalize-space(.) != '']]" mode="abschnitt"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="*" mode="abschnitt">
    <h2><xsl:value-of select="translate(local-name(), '_', ' ')"/></h2>
    <table border="1" cellspacing="0" cellpadding="2">
      <xsl:apply-templates select="*[not(*) and normalize-space(.) != '']" mode="zeile"/>
    </table>
  </xsl:template>

  <xsl:template match="*" mode="zeile">
    <tr>
      <td><xsl:value-of select="translate(local-name(), '_', ' ')"/></td>
      <td><xsl:value-of select="."/></td>
    </tr>
  </xsl:template>
</xsl:stylesheet>
