; Bright palette: saturated red, green, yellow and blue elements. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000000
Color_Deg_Metka=$000000
Color_Planets_Metka_Chart1=$0000DC
Color_Planets_Metka_Chart2=$DC0000
Color_ZodiacColor1=$5050FF
Color_ZodiacColor2=$50C850
Color_ZodiacColor3=$3CE6FF
Color_ZodiacColor4=$FF8246
Color_Card_Cusp_Chart1=$C800C8
Color_Second_Wheel_Filler=$C8FFFF
