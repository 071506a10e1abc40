; red palette: reds and maroon lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000080
Color_Deg_Metka=$000080
Color_Planets_Metka_Chart1=$0000C8
Color_Planets_Metka_Chart2=$AA0000
Color_ZodiacColor1=$8C96FA
Color_ZodiacColor2=$B4BEF5
Color_ZodiacColor3=$D7DCFF
Color_ZodiacColor4=$7878E6
Color_Card_Cusp_Chart1=$0000A0
Color_Second_Wheel_Filler=$EBEEFF
