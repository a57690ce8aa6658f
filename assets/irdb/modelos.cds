<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0">
<METADATA>
<FIELDS>
<FIELD attrname="id_modelo" fieldtype="i2"/>
<FIELD attrname="nome_modelo" fieldtype="string" WIDTH="40"/>
<FIELD attrname="index_equipamento" fieldtype="i2"/>
</FIELDS>
<PARAMS LCID="1046"/>
</METADATA>
<ROWDATA>
<ROW id_modelo="1" nome_modelo="AT-32 LED" index_equipamento="1"/>
<ROW id_modelo="2" nome_modelo="AT-50 Smart" index_equipamento="1"/>
<ROW id_modelo="3" nome_modelo="Split AS-12" index_equipamento="2"/>
<ROW id_modelo="4" nome_modelo="Split BS-9000" index_equipamento="3"/>
<ROW id_modelo="5" nome_modelo="Split BS-18000" index_equipamento="3"/>
<ROW id_modelo="6" nome_modelo="VT-40" index_equipamento="4"/>
<ROW id_modelo="7" nome_modelo="CR-43 UHD" index_equipamento="5"/>
<ROW id_modelo="8" nome_modelo="Soundbar CS-2" index_equipamento="6"/>
<ROW id_modelo="9" nome_modelo="HZ-40" index_equipamento="7"/>
<ROW id_modelo="10" nome_modelo="Receiver HR-7" index_equipamento="8"/>
<ROW id_modelo="11" nome_modelo="Mini system LS-300" index_equipamento="9"/>
<ROW id_modelo="12" nome_modelo="Toca-discos LT-1" index_equipamento="9"/>
<ROW id_modelo="13" nome_modelo="LT-55" index_equipamento="10"/>
<ROW id_modelo="14" nome_modelo="Janela SJ-7500" index_equipamento="11"/>
<ROW id_modelo="15" nome_modelo="Receptor SR-1" index_equipamento="12"/>
</ROWDATA>
</DATAPACKET>
