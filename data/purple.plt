; purple palette: lilacs and violet lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$6E004B
Color_Deg_Metka=$6E004B
Color_Planets_Metka_Chart1=$800080
Color_Planets_Metka_Chart2=$A00000
Color_ZodiacColor1=$E6AAC8
Color_ZodiacColor2=$F0C8DC
Color_ZodiacColor3=$FAE4EE
Color_ZodiacColor4=$D78CAF
Color_Card_Cusp_Chart1=$96006E
Color_Second_Wheel_Filler=$FCEEF5
