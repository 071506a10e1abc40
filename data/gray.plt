; gray palette: greys only. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$404040
Color_Deg_Metka=$404040
Color_Planets_Metka_Chart1=$606060
Color_Planets_Metka_Chart2=$000000
Color_ZodiacColor1=$C8C8C8
Color_ZodiacColor2=$AAAAAA
Color_ZodiacColor3=$E1E1E1
Color_ZodiacColor4=$969696
Color_Card_Cusp_Chart1=$202020
Color_Second_Wheel_Filler=$F0F0F0
