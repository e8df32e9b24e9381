<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template name="xsl:initial-template"><p>fest</p></xsl:template>
<xsl:template match="/"><p>fest</p></xsl:template>
</xsl:stylesheet>
