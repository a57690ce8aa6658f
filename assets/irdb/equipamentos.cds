<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0">
<METADATA>
<FIELDS>
<FIELD attrname="id_equipamentos" fieldtype="i2"/>
<FIELD attrname="nome_equipamentos" fieldtype="string" WIDTH="40"/>
<FIELD attrname="index_marcas" fieldtype="i2"/>
</FIELDS>
<PARAMS LCID="1046"/>
</METADATA>
<ROWDATA>
<ROW id_equipamentos="1" nome_equipamentos="TV" index_marcas="1"/>
<ROW id_equipamentos="2" nome_equipamentos="Ar-condicionado" index_marcas="1"/>
<ROW id_equipamentos="3" nome_equipamentos="Ar-condicionado" index_marcas="2"/>
<ROW id_equipamentos="4" nome_equipamentos="Ventilador" index_marcas="2"/>
<ROW id_equipamentos="5" nome_equipamentos="TV" index_marcas="3"/>
<ROW id_equipamentos="6" nome_equipamentos="Som" index_marcas="3"/>
<ROW id_equipamentos="7" nome_equipamentos="TV" index_marcas="4"/>
<ROW id_equipamentos="8" nome_equipamentos="Som" index_marcas="4"/>
<ROW id_equipamentos="9" nome_equipamentos="Som" index_marcas="5"/>
<ROW id_equipamentos="10" nome_equipamentos="TV" index_marcas="5"/>
<ROW id_equipamentos="11" nome_equipamentos="Ar-condicionado" index_marcas="6"/>
<ROW id_equipamentos="12" nome_equipamentos="Receptor" index_marcas="6"/>
</ROWDATA>
</DATAPACKET>
