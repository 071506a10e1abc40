; Spring palette: blossom, fresh green, daffodil and sky. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$286E28
Color_Deg_Metka=$286E28
Color_Planets_Metka_Chart1=$6E3CD2
Color_Planets_Metka_Chart2=$C85A28
Color_ZodiacColor1=$D2C8FF
Color_ZodiacColor2=$A0F0BE
Color_ZodiacColor3=$B4FAFF
Color_ZodiacColor4=$FFDCBE
Color_Card_Cusp_Chart1=$5028C8
Color_Second_Wheel_Filler=$EBFFF5
